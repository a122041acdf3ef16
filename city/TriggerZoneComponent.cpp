#include "city/TriggerZoneComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/ZoneTriggerSignal.h"
#include "player/PlayerFSM.h"

void TriggerZoneComponent::Start() {
  _zoneTrigger = &engine().Module<engine::SignalBus>().Get<ZoneTriggerSignal>();
  SendEvents(TriggerStateType::Start);
  if (officerBeforeStart_) SendEvents(TriggerStateType::Enter);
  officerBeforeStart_ = false;
}

void TriggerZoneComponent::OnTriggerEnter(engine::Collider& other) {
  if (!IsOfficer(other)) return;
  // A zone made in the officer's path can be touched by a physics step before it starts;
  // listeners learn the zone from its Start report, so the contact waits for it.
  if (!_zoneTrigger) {
    officerBeforeStart_ = true;
    return;
  }
  SendEvents(TriggerStateType::Enter);
}

void TriggerZoneComponent::OnTriggerExit(engine::Collider& other) {
  if (!IsOfficer(other)) return;
  if (!_zoneTrigger) {
    officerBeforeStart_ = false;
    return;
  }
  SendEvents(TriggerStateType::Exit);
}

void TriggerZoneComponent::SendEvents(TriggerStateType state) {
  if (!_zoneTrigger) return;  // only a caller outside the zone can ask this before Start
  _zoneTrigger->Dispatch(_zone, state, this);
  if (!OnZoneTrigger.Empty()) OnZoneTrigger.Raise(_zone, state);
}

bool TriggerZoneComponent::IsOfficer(const engine::Collider& other) {
  return other.gameObject().GetComponent<PlayerFSM>() != nullptr;
}
