#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "fsm/State.h"

class EventLevelBehaviourFSM;
class PointEventLevelComponent;

// The start state of a fist fight: each criminal goes to his own marker of the template,
// the first throws punches and the others kick.
class FightEventLevelState : public State {
 public:
  static constexpr const char* FIRST_ANIMATION = "Fist Fight B";
  static constexpr const char* OTHER_ANIMATION = "Kicking";

  void OnEnter() override;

 private:
  std::vector<engine::Handle<PointEventLevelComponent>> _pointsFight;
  engine::Handle<EventLevelBehaviourFSM> _eventFSM;
};
