#include "player/AttackPlayerState.h"

#include <glm/gtc/quaternion.hpp>

#include "criminals/EnemyBaseFSM.h"
#include "criminals/HPCharacter.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/records/GameData.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "player/WeaponComponent.h"
#include "services/VibrateSystem.h"

namespace {

// The three steps outlive the state copy (the slash always plays), so they hold only what
// they need, by handle.

engine::Routine DamageStep(engine::Engine& engine, engine::Handle<PlayerDataComponent> officer,
                           engine::Handle<HPCharacter> target) {
  co_await engine::WaitForSeconds{AttackPlayerState::DAMAGE_ENEMY_DELAY};
  // The weapon's damage now, not at the swing: the charge keeps changing it.
  PlayerDataComponent* hub = officer.Get();
  WeaponComponent* holder = hub ? hub->Weapon() : nullptr;
  WeaponDataComponent* weapon = holder ? holder->WeaponData() : nullptr;
  WeaponConfig* tuning = weapon ? weapon->WeaponSO() : nullptr;
  HPCharacter* hp = target.Get();
  if (!tuning || !hp) co_return;
  hp->Damage(tuning->Damage());
  if (VibrateSystem* vibrate = VibrateSystem::Instance(engine)) vibrate->StartVibrate();
}

engine::Routine HitStep(engine::Engine& engine, engine::Prefab* effect, engine::Handle<EnemyBaseFSM> target) {
  co_await engine::WaitForSeconds{AttackPlayerState::DAMAGE_ENEMY_DELAY};
  EnemyBaseFSM* criminal = target.Get();
  if (!effect || !criminal) co_return;
  const glm::vec3 at =
      criminal->transform().position() + glm::vec3(0.0f, AttackPlayerState::HIT_EFFECT_HEIGHT, 0.0f);
  // It ends by itself.
  engine.Module<engine::Resources>().Instantiate(*effect, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

engine::Routine SlashStep(engine::Handle<Morvane::ParticleComponent> slash) {
  co_await engine::WaitForSeconds{AttackPlayerState::DAMAGE_ENEMY_DELAY};
  if (Morvane::ParticleComponent* effect = slash.Get()) effect->PlayParticle();
}

}  // namespace

void AttackPlayerState::OnEnter() {
  _player = GetFSM<PlayerFSM>();
  PlayerFSM* player = _player.Get();
  if (!player) return;
  if (engine::Animator* animator = player->Animator()) animator->SetTrigger("Attack");

  Morvane::GameData* data = GameData();
  engine::Handle<EnemyBaseFSM> criminal =
      data ? data->PlayerInteractsWithEnemy : engine::Handle<EnemyBaseFSM>();
  HPCharacter* hp = criminal ? criminal->GetComponent<HPCharacter>() : nullptr;
  if (hp) {
    hp->StunnedEvent.Subscribe(this, &AttackPlayerState::OnStunned);
    target_ = hp;
  }
  player->SetStateDelay(player->Idle(), TRANSITION_NEW_STATE);

  engine::Engine& engine = player->engine();
  // The sparks are started first so that a blow that fells the criminal still shows them:
  // the felling blow leaves this state in the same frame, before a later step could run.
  _hit = player->StartRoutine(HitStep(engine, player->FXHit(), criminal));
  engine::Handle<PlayerDataComponent> officer =
      data ? data->PlayerData : engine::Handle<PlayerDataComponent>();
  _damage = player->StartRoutine(DamageStep(engine, officer, engine::Handle<HPCharacter>(hp)));
  player->StartRoutine(SlashStep(engine::Handle<Morvane::ParticleComponent>(player->FXSlash())));
}

void AttackPlayerState::OnUpdate() {
  if (PlayerFSM* player = _player.Get()) player->MoveJoystick();
}

void AttackPlayerState::OnExit() {
  if (HPCharacter* hp = target_.Get()) hp->StunnedEvent.Unsubscribe(this, &AttackPlayerState::OnStunned);
  target_ = nullptr;
  _damage.Stop();
  _hit.Stop();
}

void AttackPlayerState::OnStunned(bool stunned) {
  if (!stunned) return;
  PlayerFSM* player = _player.Get();
  if (!player) return;
  player->StopScheduledTransitionToState();
  player->EditState(player->Arrest());
}
