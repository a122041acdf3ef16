#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include "engine/ui/UIImage.h"

// A ring or bar whose value is the fill of its image: the rings of the trigger zones and
// the purchase zones. Fills stay within 0..1 however they are set.
class ProgressBarUIComponent : public engine::Component {
 public:
  // The image's fill now (0 without an image).
  float CurrentValue() const;

  // Every ring starts empty.
  void Start() override;

  void DivideValues(float valueA, float valueB);
  // Nothing once full.
  void IncreaseValue(float value);
  // Nothing once empty; 1 empties the ring.
  void DecreaseValue(float value);

  // The zone ring fill, shared by the prison entrance, the end-of-day pad and the upgrade pad:
  // add the last frame's time, wait a moment (in practice a frame), until the ring is full;
  // about one second of play whatever the frame rate. Await it from the user's own routine
  // (which stopping ends the fill), then do the user's completion step:
  //   co_await ProgressBarUIComponent::FillRing(ring);
  //   if (!ring) co_return;  // the ring went away before it filled
  static engine::Routine FillRing(engine::Handle<ProgressBarUIComponent> ring);
  // The wait between two steps of the fill, in seconds.
  static constexpr float FILL_STEP_WAIT = 0.003f;

  ENGINE_FIELDS(engine::Component, _progressBar)

 private:
  void SetFill(float value);

  engine::Handle<engine::UIImage> _progressBar;
};
