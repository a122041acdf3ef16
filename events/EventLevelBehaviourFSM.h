#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "events/EventLevelType.h"
#include "framework/utils/ParticleComponent.h"
#include "fsm/FSMBehaviour.h"

class CameraVisibleObjectComponent;
class EventLevelDataComponent;

// A street event waiting on, or playing out at, one spot. Criminals sign up with it while
// it waits; the event system starts it once enough have and nobody is looking, and then its
// start state (one per kind) places and animates them. It finishes as soon as one of them
// runs from the officer, which hands them back to their own idle state.
//
// It has no state until it starts: waiting is just a list of names.
class EventLevelBehaviourFSM : public FSMBehaviour {
 public:
  // Between the start and the start state, so the kind's hook and effect come first.
  static constexpr float START_STATE_DELAY = 0.5f;

  // Raised by FinishEvent with the spot, before the criminals are released.
  engine::Event<EventLevelBehaviourFSM&, EventLevelDataComponent*> OnFinishEvent;
  // The spot this event belongs to; set by the event system.
  engine::Handle<EventLevelDataComponent> CurrentEventData;
  // The visibility reporter among the event's children, sized to the spot in Init.
  engine::Handle<CameraVisibleObjectComponent> VisibleObject;
  // How many criminals the event needs; set by the factory.
  std::int32_t CountRegisterCharacter = 1;
  // From the start until the finish.
  bool IsStartEvent = false;
  // In sign-up order.
  std::vector<engine::Handle<FSMBehaviour>> RegisterCharacters;

  EventLevelType EventType() const { return _eventType; }
  State* StartState() const { return _start; }
  bool UseFX() const { return _useFX; }
  Morvane::ParticleComponent* FXStart() const { return _fxStart.Get(); }

  // Finds the visibility reporter and sizes it to the spot.
  void Init() override;
  // Signs `fsm` up while there is room and it is not signed up already.
  virtual void RegisterCharacter(FSMBehaviour* fsm);
  virtual void UnRegisterCharacter(FSMBehaviour* fsm);
  // The kinds' hooks; nothing in the base.
  virtual void StartEventInternal() {}
  virtual void FinishEventInternal() {}

  // Only out of view, and only once the event has initialised.
  void StartEvent();
  void FinishEvent();

  // Whether a character can be part of an event: it exists, and if it is a criminal, the
  // officer has neither beaten nor arrested it. Such a one is neither placed nor released.
  static bool CanTakePart(const FSMBehaviour* character);
  // Signed-up characters that can still take part.
  std::int32_t LiveRegisterCount() const;
  // Takes off the list those that can no longer take part (a waiting event only).
  void ForgetUnavailable();

  // A started event that has lost criminals finishes.
  void Update() override;

  ENGINE_FIELDS(FSMBehaviour, _eventType, _start, _useFX, _fxStart)

 private:
  EventLevelType _eventType = EventLevelType::None;
  State* _start = nullptr;
  bool _useFX = false;
  engine::Handle<Morvane::ParticleComponent> _fxStart;
};
