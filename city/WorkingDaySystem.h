#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/signals/TriggerStateType.h"
#include "framework/signals/ZoneType.h"
#include "framework/states/GameSystemWithScreen.h"
#include "ui/GameUI.h"

class TriggerZoneComponent;

// One scene is one working day. A moment after the start the day's plan is fixed at the
// criminals then at large; each one jailed counts towards it on the HUD ("jailed/plan"), and
// once the plan is met the end-of-day pad shows. A full ring on the pad ends the day: it is
// counted, the result follows and the game is saved.
class WorkingDaySystem : public Morvane::GameSystemWithScreen<GameUI> {
 public:
  // Seconds after the start when the plan is fixed: the regions open at the start have
  // spawned their criminals by then, and the crime rate has thinned them out.
  static constexpr float DELAY_SET_PLAN = 1.0f;

  // An empty day bar, listening to the jailings, the pad and the zones, and the plan a
  // moment later.
  void OnInit() override;
  void OnDestroy() override;

  // Heard on ZoneTriggerSignal: the end-of-day pad is learned from its start report.
  void OnZoneTrigger(ZoneType zoneType, TriggerStateType triggerState, TriggerZoneComponent* triggerZone);
  // Heard on CriminalIsJailedSignal.
  void OnCriminalIsJailed();
  // Heard on FinishWorkingDaySignal: ends the day if its plan is met.
  void OnFinishWorkingDay();

  // The HUD's day progress: the bar at jailed / plan and the text "jailed/plan".
  void UpdateUI();
  // The pad shows once the plan is met, and hides while it is not.
  void CheckImplementationOfPlan();

  // The end-of-day pad, once its start report was heard.
  TriggerZoneComponent* WorkingDay() const { return _workingDay.Get(); }
  // Whether this day has been ended (on the pad).
  bool IsFinished() const { return finished_; }

 private:
  engine::Routine SetPlan();
  bool PlanMet() const;

  engine::Handle<TriggerZoneComponent> _workingDay;
  bool subscribed_ = false;
  bool finished_ = false;
};
