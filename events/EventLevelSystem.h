#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "events/EventLevelType.h"
#include "framework/states/GameSystem.h"
#include "framework/utils/CollisionListener.h"

class EventLevelBehaviourFSM;
class EventLevelDataComponent;

// Keeps one street event on every event spot of the level: sets one up as a spot announces
// itself and again whenever the spot's event finishes, signs criminals up as they walk into
// a spot's area, starts an event once it has its criminals and finishes it as soon as one of
// them runs from the officer.
class EventLevelSystem : public Morvane::GameSystem {
 public:
  struct SpotEntry {
    engine::Handle<Morvane::CollisionListener> area;
    engine::Handle<EventLevelDataComponent> data;
  };
  // Events of each kind started and finished since the scene began, by EventLevelType value.
  using KindCounts = std::array<std::int32_t, 5>;

  void OnInit() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // Heard on EventLevelSignal: sets up a new event of a random kind on the spot.
  void OnEventLevel(EventLevelDataComponent* data);
  void OnFinishEventFSM(EventLevelBehaviourFSM& event, EventLevelDataComponent* data);
  void TriggerEnterEvent(Morvane::CollisionListener& listener, engine::GameObject& obj);
  void TriggetExitEvent(Morvane::CollisionListener& listener, engine::GameObject& obj);

  // One of the spot's kinds, each equally likely.
  EventLevelType GetEventType(const EventLevelDataComponent& data);
  // The spot that owns an area; null for an area the system does not know.
  EventLevelDataComponent* GetEventLevelData(const Morvane::CollisionListener& listener) const;

  // The spots with an event set up, in the order they are checked.
  const std::vector<SpotEntry>& TriggerEvents() const { return _triggerEvents; }
  const KindCounts& Started() const { return started_; }
  const KindCounts& Finished() const { return finished_; }

 private:
  void Listen(EventLevelDataComponent& data, EventLevelBehaviourFSM& event);
  void StopListening(EventLevelDataComponent& data, EventLevelBehaviourFSM& event);
  // The per-frame pass; true when it should end for this frame.
  bool CheckSpot(EventLevelDataComponent& data);
  static std::size_t Index(EventLevelType type);

  // Like the designers' dictionary: a spot set up again keeps its place in the order.
  std::vector<SpotEntry> _triggerEvents;
  KindCounts started_{};
  KindCounts finished_{};
  bool subscribed_ = false;
};
