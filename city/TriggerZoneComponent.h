#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/signals/TriggerStateType.h"
#include "framework/signals/ZoneType.h"

class ZoneTriggerSignal;

// A marked area on the ground: the upgrade pad, the prison entrance, the end-of-day pad, a
// region's purchase pad. It only says, with its type, that it exists and that the officer
// stepped on or off it; what happens then belongs to whoever listens. It reports on the
// global signal (for systems that never hold the zone) and on its own event (for the parts
// that do).
class TriggerZoneComponent : public engine::Component {
 public:
  // Zones placed in the scene announce themselves after the bootstrap has initialised the
  // systems waiting for that announcement (the bootstrap starts at 0); zones of a level
  // cloned during start-up start later anyway.
  static constexpr int ExecutionOrder = 10;

  engine::Event<ZoneType, TriggerStateType> OnZoneTrigger;

  ZoneType Zone() const { return _zone; }

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The one way out of a zone: the signal first, then the zone's own event.
  void SendEvents(TriggerStateType state);

  ENGINE_FIELDS(engine::Component, _zone)

 private:
  // Only the officer's body counts; criminals and props walk through unnoticed.
  static bool IsOfficer(const engine::Collider& other);

  ZoneType _zone = ZoneType::None;
  ZoneTriggerSignal* _zoneTrigger = nullptr;
  bool officerBeforeStart_ = false;  // touched by him before the Start report went out
};
