#include "city/WorkingDayZoneComponent.h"

#include "city/TriggerZoneComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/FinishWorkingDaySignal.h"

void WorkingDayZoneComponent::Start() {
  _triggerZone = engine::Handle<TriggerZoneComponent>(GetComponent<TriggerZoneComponent>());
  if (TriggerZoneComponent* zone = _triggerZone.Get())
    zone->OnZoneTrigger.Subscribe(this, &WorkingDayZoneComponent::OnZoneTrigger);
}

void WorkingDayZoneComponent::OnDestroy() {
  if (TriggerZoneComponent* zone = _triggerZone.Get())
    zone->OnZoneTrigger.Unsubscribe(this, &WorkingDayZoneComponent::OnZoneTrigger);
}

void WorkingDayZoneComponent::OnZoneTrigger(ZoneType zoneType, TriggerStateType triggerState) {
  if (zoneType != ZoneType::WorkingDay) return;
  if (triggerState == TriggerStateType::Exit) {
    StopRoutine(_animProgressBar);
    _animProgressBar = {};
  } else if (triggerState == TriggerStateType::Enter) {
    // One fill at a time: a pad switched off under the officer and on again hears a fresh
    // enter without an exit, and two fills would run the ring at twice the speed.
    StopRoutine(_animProgressBar);
    _animProgressBar = StartRoutine(FillProgressBar());
  }
}

engine::Routine WorkingDayZoneComponent::FillProgressBar() {
  const engine::Handle<ProgressBarUIComponent> ring = _progressBar;
  co_await ProgressBarUIComponent::FillRing(ring);
  if (!ring) co_return;  // the ring went away before it filled
  engine().Module<engine::SignalBus>().Get<FinishWorkingDaySignal>().Dispatch();
}
