/*
 * Keeps its value in the image's fill and nowhere else: CurrentValue reads it there and the
 * setters write it through SetFill, which does nothing without an image. FillRing drives
 * IncreaseValue over time for rings that fill by themselves.
 */
#include "ui/ProgressBarUIComponent.h"

#include "engine/core/Engine.h"
#include "engine/ui/UIImage.h"

float ProgressBarUIComponent::CurrentValue() const {
  const engine::UIImage* image = _progressBar.Get();
  return image ? image->fillAmount() : 0.0f;
}

void ProgressBarUIComponent::Start() {
  SetFill(0.0f);
}

void ProgressBarUIComponent::DivideValues(float valueA, float valueB) {
  // A zero divisor gives an infinite (full) or undefined (empty) ratio; the image keeps
  // either within 0..1.
  SetFill(valueA / valueB);
}

void ProgressBarUIComponent::IncreaseValue(float value) {
  if (CurrentValue() >= 1.0f) return;
  SetFill(CurrentValue() + value);
}

void ProgressBarUIComponent::DecreaseValue(float value) {
  if (CurrentValue() <= 0.0f) return;
  SetFill(CurrentValue() - value);
}

void ProgressBarUIComponent::SetFill(float value) {
  if (engine::UIImage* image = _progressBar.Get()) image->SetFillAmount(value);
}

engine::Routine ProgressBarUIComponent::FillRing(engine::Handle<ProgressBarUIComponent> ring) {
  while (ProgressBarUIComponent* bar = ring.Get()) {
    // At 60 frames a second each pass adds about 0.0167, so some 60 passes fill the ring.
    bar->IncreaseValue(bar->engine().time().deltaTime);
    co_await engine::WaitForSeconds{FILL_STEP_WAIT};
    // Looked up again because the ring may have gone away during the wait.
    bar = ring.Get();
    if (!bar || bar->CurrentValue() >= 1.0f) co_return;
  }
}
