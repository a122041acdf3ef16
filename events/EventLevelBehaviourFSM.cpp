/*
 * Holds one event's sign-up list and takes it from waiting to started to finished.
 * RegisterCharacter fills the list, StartEvent raises IsStartEvent and schedules the start state,
 * and FinishEvent lowers the flag, tells the listeners, sends the criminals to Idle and empties
 * the list. While the flag is up, Update finishes the event by itself once too few criminals can
 * take part.
 */
#include "events/EventLevelBehaviourFSM.h"

#include <algorithm>
#include <string>

#include "cameras/CameraVisibleObjectComponent.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/HPCharacter.h"
#include "engine/core/GameObject.h"
#include "events/EventLevelDataComponent.h"

void EventLevelBehaviourFSM::Init() {
  VisibleObject = gameObject().GetComponentInChildren<CameraVisibleObjectComponent>();
  CameraVisibleObjectComponent* visible = VisibleObject.Get();
  const EventLevelDataComponent* spot = CurrentEventData.Get();
  // The reporter's volume is the spot's: the event counts as seen when any of it is.
  if (visible && spot) visible->transform().SetLocalScale(spot->transform().localScale());
}

void EventLevelBehaviourFSM::RegisterCharacter(FSMBehaviour* fsm) {
  // Room is judged by the raw list size, so a stunned or vanished criminal keeps his place until
  // he is taken off the list.
  if (!fsm || static_cast<std::int32_t>(RegisterCharacters.size()) >= CountRegisterCharacter) return;
  if (std::find(RegisterCharacters.begin(), RegisterCharacters.end(), fsm) != RegisterCharacters.end())
    return;
  RegisterCharacters.emplace_back(fsm);
}

void EventLevelBehaviourFSM::UnRegisterCharacter(FSMBehaviour* fsm) {
  const auto it = std::find(RegisterCharacters.begin(), RegisterCharacters.end(), fsm);
  if (fsm && it != RegisterCharacters.end()) RegisterCharacters.erase(it);
}

bool EventLevelBehaviourFSM::CanTakePart(const FSMBehaviour* character) {
  if (!character) return false;
  const auto* criminal = dynamic_cast<const EnemyBaseFSM*>(character);
  if (!criminal) return true;
  const HPCharacter* hp = criminal->HPCharacter();
  return !criminal->IsArrested() && !criminal->InPrison() && !(hp && hp->IsStunned());
}

std::int32_t EventLevelBehaviourFSM::LiveRegisterCount() const {
  return static_cast<std::int32_t>(
      std::count_if(RegisterCharacters.begin(), RegisterCharacters.end(),
                    [](const engine::Handle<FSMBehaviour>& h) { return CanTakePart(h.Get()); }));
}

void EventLevelBehaviourFSM::ForgetUnavailable() {
  std::erase_if(RegisterCharacters,
                [](const engine::Handle<FSMBehaviour>& h) { return !CanTakePart(h.Get()); });
}

void EventLevelBehaviourFSM::StartEvent() {
  // Nobody may watch the criminals being put in place.
  const CameraVisibleObjectComponent* visible = VisibleObject.Get();
  // Refusing leaves IsStartEvent false, which is how the caller learns that nothing started; an
  // event without a reporter is refused as well.
  if (!visible || visible->IsVisible()) return;
  IsStartEvent = true;
  if (_start) SetStateDelay(_start, START_STATE_DELAY);
  StartEventInternal();
  if (Morvane::ParticleComponent* fx = _fxStart.Get()) fx->PlayParticle();
}

void EventLevelBehaviourFSM::FinishEvent() {
  // Lowered first, so that Update cannot finish the same event twice.
  IsStartEvent = false;
  // The event system sets up the spot's next event here, which takes this one away at the
  // end of the frame; the rest still runs.
  OnFinishEvent.Raise(*this, CurrentEventData.Get());
  // Released from a copy, so a state change that touches the sign-up list cannot upset the loop.
  const std::vector<engine::Handle<FSMBehaviour>> released = RegisterCharacters;
  for (const engine::Handle<FSMBehaviour>& handle : released)
    if (FSMBehaviour* character = handle.Get(); CanTakePart(character)) character->SetStateOfType("Idle");
  RegisterCharacters.clear();
  FinishEventInternal();
  if (_useFX)
    if (Morvane::ParticleComponent* fx = _fxStart.Get()) fx->StopParticle();
}

void EventLevelBehaviourFSM::Update() {
  // With two criminals needed, one arrested leaves a live count of 1, and 1 < 2 ends the event.
  if (IsStartEvent && LiveRegisterCount() < CountRegisterCharacter) FinishEvent();
}
