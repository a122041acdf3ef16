#pragma once
#include "city/TriggerZoneComponent.h"
#include "engine/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace Morvane {
class PlayerData;
class GameData;
}  // namespace Morvane

namespace Snippets::Tutorial {

// End the working day: the arrow shows the end-of-day pad once the day's plan is met, and
// stepping on the pad completes the step when the designers let it.
class FinishWorkingDayStep : public TutorialStep {
 public:
  void OnBegin() override;
  void OnUpdate() override;
  void OnComplete() override;

  void VisitFields(engine::FieldVisitor& visitor) override {
    engine::Visit(visitor, "_completingStep", _completingStep);
  }

 private:
  void OnZoneTrigger(ZoneType zoneType, TriggerStateType triggerState);

  bool _completingStep = false;
  engine::Handle<TriggerZoneComponent> _workingDayZone;
  Morvane::PlayerData* _playerData = nullptr;
  Morvane::GameData* _gameData = nullptr;
};

}  // namespace Snippets::Tutorial
