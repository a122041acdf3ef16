/*
 * Sets up the upgrade lesson after a short delay and completes on the database's OnUpgrade event.
 * OnBegin starts SetUp, which shows the backdrop, aims the arrow and subscribes Complete directly;
 * OnComplete hides the backdrop and the arrow and unsubscribes. listening_ tells OnComplete
 * whether SetUp got as far as subscribing.
 */
#include "tutorial/steps/UpgradeStep.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "services/AnalyticsEvents.h"
#include "tutorial/DataBaseTutorial.h"
#include "tutorial/LookAtTargetComponent.h"
#include "tutorial/TutorialSystem.h"
#include "ui/GameUI.h"

namespace Snippets::Tutorial {

void UpgradeStep::OnBegin() {
  engine::Engine& engine = System()->engine();
  listening_ = false;
  if (DataBaseTutorial* database = DataBaseTutorial::Instance(engine)) database->StartRoutine(SetUp(engine));
}

engine::Routine UpgradeStep::SetUp(engine::Engine& engine) {
  co_await engine::WaitForSeconds{DELAY_SET_UP};
  _gameUI = engine.scene().FindObjectOfType<GameUI>(true);
  if (GameUI* hud = _gameUI.Get())
    if (engine::GameObject* backdrop = hud->BlackBackgroundUpgrade()) backdrop->SetActive(true);
  DataBaseTutorial* database = DataBaseTutorial::Instance(engine);
  if (!database) co_return;
  _upgradeZone = database->UpgradeZone();
  if (LookAtTargetComponent* arrow = database->Arrow())
    arrow->SetTarget(_upgradeZone ? &_upgradeZone->gameObject() : nullptr);
  // Subscribed through the base pointer because Complete is named as a TutorialStep member;
  // OnComplete passes the same pair to remove it.
  database->OnUpgrade.Subscribe(static_cast<TutorialStep*>(this), &TutorialStep::Complete);
  listening_ = true;
}

void UpgradeStep::OnComplete() {
  engine::Engine& engine = System()->engine();
  if (GameUI* hud = _gameUI.Get())
    if (engine::GameObject* backdrop = hud->BlackBackgroundUpgrade()) backdrop->SetActive(false);
  DataBaseTutorial* database = DataBaseTutorial::Instance(engine);
  // With listening_ false there is no subscription to remove, whether or not a database is found.
  if (database && listening_)
    database->OnUpgrade.Unsubscribe(static_cast<TutorialStep*>(this), &TutorialStep::Complete);
  listening_ = false;
  if (LookAtTargetComponent* arrow = database ? database->Arrow() : nullptr)
    arrow->gameObject().SetActive(false);
  AnalyticsEvents::TutorialStepCompleted(engine, 4);
}

}  // namespace Snippets::Tutorial
