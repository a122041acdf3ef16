/*
 * Points the officer to the end-of-day zone and completes on that zone's trigger. OnBegin
 * subscribes to the zone and aims the arrow but hides it; OnUpdate compares the day's count with
 * the target and reveals the arrow; OnZoneTrigger calls Complete, and OnComplete drops the
 * subscription.
 */
#include "tutorial/steps/FinishWorkingDayStep.h"

#include "engine/core/GameObject.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "services/AnalyticsEvents.h"
#include "tutorial/DataBaseTutorial.h"
#include "tutorial/LookAtTargetComponent.h"
#include "tutorial/TutorialSystem.h"

namespace Snippets::Tutorial {

namespace {
// Folds a missing runner, database or arrow into one null, so callers need a single test.
LookAtTargetComponent* ArrowOf(const TutorialSystem* runner) {
  DataBaseTutorial* database = runner ? DataBaseTutorial::Instance(runner->engine()) : nullptr;
  return database ? database->Arrow() : nullptr;
}
}  // namespace

void FinishWorkingDayStep::OnBegin() {
  engine::Engine& engine = System()->engine();
  const Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine);
  _playerData = bootstrap ? bootstrap->PlayerData() : nullptr;
  _gameData = bootstrap ? bootstrap->GameData() : nullptr;
  DataBaseTutorial* database = DataBaseTutorial::Instance(engine);
  _workingDayZone = database ? database->WorkingDayZone() : nullptr;
  TriggerZoneComponent* zone = _workingDayZone.Get();
  if (zone) zone->OnZoneTrigger.Subscribe(this, &FinishWorkingDayStep::OnZoneTrigger);
  if (LookAtTargetComponent* arrow = ArrowOf(System())) {
    arrow->SetTarget(zone ? &zone->gameObject() : nullptr);
    // Until the plan is met the pad is not there to be pointed at.
    arrow->gameObject().SetActive(false);
  }
}

void FinishWorkingDayStep::OnUpdate() {
  LookAtTargetComponent* arrow = ArrowOf(System());
  // An arrow already showing ends the check early, so the count is not compared again once it has
  // been revealed.
  if (!arrow || arrow->gameObject().activeSelf() || !_playerData || !_gameData) return;
  // With a target of 5, a count of 4 keeps the arrow hidden and 5 or more shows it.
  if (_gameData->CurrentCountCoughtCriminals >= _playerData->TargetCoughtCriminals)
    arrow->gameObject().SetActive(true);
}

void FinishWorkingDayStep::OnZoneTrigger(ZoneType zoneType, TriggerStateType) {
  if (zoneType == ZoneType::WorkingDay && _completingStep) Complete();
}

void FinishWorkingDayStep::OnComplete() {
  if (TriggerZoneComponent* zone = _workingDayZone.Get())
    zone->OnZoneTrigger.Unsubscribe(this, &FinishWorkingDayStep::OnZoneTrigger);
  if (TutorialSystem* runner = System()) AnalyticsEvents::TutorialStepCompleted(runner->engine(), 3);
}

}  // namespace Snippets::Tutorial
