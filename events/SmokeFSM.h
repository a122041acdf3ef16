#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "events/EventLevelBehaviourFSM.h"

// Criminals smoking together; the props around them (a pack, the butts on the ground) show
// up with the start and go with the event.
class SmokeFSM : public EventLevelBehaviourFSM {
 public:
  void StartEventInternal() override;

  const std::vector<engine::Handle<engine::GameObject>>& Cigares() const { return _cigares; }

  ENGINE_FIELDS(EventLevelBehaviourFSM, _cigares)

 private:
  std::vector<engine::Handle<engine::GameObject>> _cigares;
};
