#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/signals/TriggerStateType.h"
#include "framework/signals/ZoneType.h"
#include "ui/ProgressBarUIComponent.h"

class TriggerZoneComponent;

// The end-of-day pad: standing on it fills its ring, and a full ring ends the day
// (FinishWorkingDaySignal). Stepping off pauses the ring where it is; stepping back on goes on
// from there.
class WorkingDayZoneComponent : public engine::Component {
 public:
  // Listens to its zone before the zone's first report (zones start at 10), so an officer
  // already standing on the pad is heard.
  static constexpr int ExecutionOrder = 5;
  // Seconds between two steps of the ring (in practice a frame).
  static constexpr float SPEED_INCREASE_PROGRESS_BAR = ProgressBarUIComponent::FILL_STEP_WAIT;

  // Takes the trigger zone on the same object and listens to it.
  void Start() override;
  void OnDestroy() override;

  // Heard on the zone's own event: the ring fills while the officer is on the pad.
  void OnZoneTrigger(ZoneType zoneType, TriggerStateType triggerState);

  ProgressBarUIComponent* ProgressBar() const { return _progressBar.Get(); }
  // Whether the ring is filling now.
  bool IsFilling() const { return _animProgressBar.Running(); }

  ENGINE_FIELDS(engine::Component, _progressBar)

 private:
  engine::Routine FillProgressBar();

  engine::Handle<ProgressBarUIComponent> _progressBar;
  engine::Handle<TriggerZoneComponent> _triggerZone;
  engine::RoutineHandle _animProgressBar;
};
