#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"

#include "engine/ui/UIImage.h"

// The countdown ring that floats over the officer while he handcuffs a criminal. It is idle
// (hidden) until started, shows itself while it counts, and hides when it completes or is
// stopped. At most one countdown runs per timer.
class TimerUIBehaviour : public engine::Component {
 public:
  // Raised when a countdown completes.
  engine::Event<> FinishTimerEvent;

  // The radial fill image; its object is the visible root of the timer.
  engine::UIImage* Timer() const { return _timer.Get(); }

  // Seconds for a full countdown; callers may set it directly.
  float durationTime = 1.0f;

  void UpdateDurationTimer(float time) { durationTime = time; }
  float GetCurrentDurationTimer() const { return durationTime; }

  // Fills the ring from where it stands to full over durationTime (a full ring starts again
  // from empty), then raises FinishTimerEvent and hides.
  void StartTimer();
  // Hides the ring and drops the countdown; the fill stays where it is.
  void StopTimer();

  void ShowRootPanelUI(bool isVisible);
  void ShowRootPanelUI();  // toggles

  bool IsCounting() const { return sequence.IsActive(); }

  ENGINE_FIELDS(engine::Component, _timer, durationTime)

 private:
  void Finish();

  engine::Handle<engine::UIImage> _timer;
  engine::Sequence sequence;
};
