#pragma once
#include "fsm/State.h"

// The criminal stands where it is.
class IdleEnemyState : public State {
 public:
  void OnEnter() override;
};
