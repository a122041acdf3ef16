/*
 * Stages a single catch in steps. OnBegin clears distractions from the scene and starts SetUp on
 * the tutorial database; SetUp waits for an enemy, weakens it, stops it and aims the arrow at it.
 * The enemy's stun event then calls Complete, and OnComplete unhooks the event and schedules the
 * enemy's walking speed. The _enemy handle and _lastSpeedEnemy carry what SetUp found over to
 * OnComplete and to the delayed SetSpeed.
 */
#include "tutorial/steps/AttackEnemyStep.h"

#include "city/TriggerZoneComponent.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/EnemySpawnSystem.h"
#include "criminals/HPCharacter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameData.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "services/AnalyticsEvents.h"
#include "tutorial/DataBaseTutorial.h"
#include "tutorial/LookAtTargetComponent.h"
#include "tutorial/TutorialSystem.h"
#include "ui/GameUI.h"

namespace Snippets::Tutorial {

void AttackEnemyStep::OnBegin() {
  engine::Engine& engine = System()->engine();
  AnalyticsEvents::TutorialStarted(engine);
  DataBaseTutorial* database = DataBaseTutorial::Instance(engine);
  // The first day is about catching; the upgrades and the pointer come later.
  if (TriggerZoneComponent* upgrade = database ? database->UpgradeZone() : nullptr)
    upgrade->gameObject().SetActive(false);
  if (GameUI* hud = engine.scene().FindObjectOfType<GameUI>(true))
    if (TrackingTargetUIComponent* pointer = hud->TrackingUI()) pointer->gameObject().SetActive(false);
  if (database) database->StartRoutine(SetUp(engine));
}

engine::Routine AttackEnemyStep::SetUp(engine::Engine& engine) {
  co_await engine::WaitForSeconds{DELAY_SET_UP};
  Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine);
  Morvane::GameData* game = bootstrap ? bootstrap->GameData() : nullptr;
  EnemySpawnSystem* spawner = bootstrap ? bootstrap->GetSystem<EnemySpawnSystem>() : nullptr;
  if (!game || !spawner) co_return;
  // Getto1 opens on the first day; should nobody be free there yet, the lesson waits for
  // one rather than point at nothing.
  co_await engine::WaitUntil{[spawner] { return spawner->GetEnemy(RegionType::Getto1) != nullptr; }};
  EnemyBaseFSM* enemy = spawner->GetEnemy(RegionType::Getto1);
  // Held as a handle because later code looks the enemy up again after waits, when it may be gone.
  _enemy = enemy;
  const PlayerDataComponent* officer = game->PlayerData.Get();
  const PlayerFSM* fsm = officer ? officer->PlayerFSM() : nullptr;
  const engine::NavMeshAgent* officerAgent = fsm ? fsm->Agent() : nullptr;
  // Taken from the officer's speed, not the enemy's own: an officer at 5 leaves the enemy 4.8 to
  // walk at after the catch.
  _lastSpeedEnemy = (officerAgent ? officerAgent->speed : 0.0f) - SPEED_BELOW_OFFICER;
  // One blow, whatever the charge, fells it.
  if (HPCharacter* hp = enemy->HPCharacter()) {
    hp->SetHP(1.0f);
    hp->StunnedEvent.Subscribe(this, &AttackEnemyStep::OnStunned);
  }
  StartSetSpeed(0.0f, 0.0f);
  if (DataBaseTutorial* database = DataBaseTutorial::Instance(engine))
    if (LookAtTargetComponent* arrow = database->Arrow()) arrow->SetTarget(&enemy->gameObject());
}

// The flag is ignored: whichever value the event carries ends the step.
void AttackEnemyStep::OnStunned(bool) {
  Complete();
}

void AttackEnemyStep::OnComplete() {
  // The handle is still empty if SetUp never got as far as an enemy, so there may be nothing to
  // unhook.
  if (EnemyBaseFSM* enemy = _enemy.Get())
    if (HPCharacter* hp = enemy->HPCharacter())
      hp->StunnedEvent.Unsubscribe(this, &AttackEnemyStep::OnStunned);
  // _enemy is left set here because SetSpeed looks it up a second later, after the step is over.
  StartSetSpeed(DELAY_WALK_AGAIN, _lastSpeedEnemy);
  if (TutorialSystem* runner = System()) AnalyticsEvents::TutorialStepCompleted(runner->engine(), 1);
}

void AttackEnemyStep::StartSetSpeed(float delay, float speed) {
  TutorialSystem* runner = System();
  if (DataBaseTutorial* database = runner ? DataBaseTutorial::Instance(runner->engine()) : nullptr)
    database->StartRoutine(SetSpeed(delay, speed));
}

engine::Routine AttackEnemyStep::SetSpeed(float delay, float speed) {
  co_await engine::WaitForSeconds{delay};
  if (EnemyBaseFSM* enemy = _enemy.Get())
    if (engine::NavMeshAgent* agent = enemy->Agent()) agent->speed = speed;
}

}  // namespace Snippets::Tutorial
