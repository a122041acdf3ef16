#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/TimerUIBehaviour.h"

// The officer's world-space UI: the panel over his head with the handcuffing countdown ring.
class PlayerUIComponent : public engine::Component {
 public:
  TimerUIBehaviour* TimerUI() const { return _timerUI.Get(); }

  ENGINE_FIELDS(engine::Component, _timerUI)

 private:
  engine::Handle<TimerUIBehaviour> _timerUI;
};
