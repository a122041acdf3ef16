#pragma once
#include "engine/core/Handle.h"
#include "fsm/State.h"

class PlayerFSM;
class TimerUIBehaviour;

// The officer handcuffs the criminal he has just felled: he walks up to it while the ring
// over his head fills, and when it is full the criminal is his prisoner. Nothing else ends
// this state; the stick is not read meanwhile.
class ArrestPlayerState : public State {
 public:
  // Farther than this from the criminal he walks up to it.
  static constexpr float REACH_DISTANCE = 1.0f;

  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  TimerUIBehaviour* Timer() const { return timer_.Get(); }

 private:
  void OnFinishTimer();

  engine::Handle<PlayerFSM> _player;
  engine::Handle<TimerUIBehaviour> timer_;
};
