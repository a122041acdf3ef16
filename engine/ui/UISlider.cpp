/*
 * Turns pointer positions and set values into a slider value. Every setter that can change the
 * value ends in SetValue, which fits it to the range and raises the event only on a real change.
 * Loading fields and SetValueWithoutNotify call Fit alone and raise nothing.
 */
#include "engine/ui/UISlider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float UISlider::Fit(float v) const {
  if (std::isnan(v)) v = min_;
  // The bounds are ordered here because minValue may be above maxValue, and std::clamp needs the
  // lower one first.
  const float lo = std::min(min_, max_);
  const float hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

float UISlider::normalizedValue() const {
  if (max_ == min_) return 0.0f;
  // Also works for a reversed range: value 7.5 between min 10 and max 0 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void UISlider::SetValue(float v) {
  const float fitted = Fit(v);
  // This also ends the chain when a listener sets the same value again from inside the event.
  if (fitted == value_) return;
  value_ = fitted;
  onValueChanged.Raise(value_);
}

void UISlider::SetMinValue(float v) {
  min_ = v;
  // The old value is fitted to the new bound: value 8 with maxValue lowered to 5 becomes 5 and is
  // announced.
  SetValue(value_);
}

void UISlider::SetMaxValue(float v) {
  max_ = v;
  SetValue(value_);
}

void UISlider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  SetValue(value_);
}

void UISlider::SetNormalizedValue(float t) {
  SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void UISlider::Follow(const PointerEvent& e) {
  float t = 0.0f;
  switch (direction_) {
    case SliderDirection::LeftToRight:
      t = e.normalized.x;
      break;
    case SliderDirection::RightToLeft:
      t = 1.0f - e.normalized.x;
      break;
    case SliderDirection::BottomToTop:
      t = e.normalized.y;
      break;
    case SliderDirection::TopToBottom:
      t = 1.0f - e.normalized.y;
      break;
  }
  SetNormalizedValue(t);
}

void UISlider::VisitFields(FieldVisitor& v) {
  UISelectable::VisitFields(v);
  ::engine::Visit(v, "minValue", min_);
  ::engine::Visit(v, "maxValue", max_);
  ::engine::Visit(v, "value", value_);
  ::engine::Visit(v, "wholeNumbers", wholeNumbers_);
  ::engine::Visit(v, "direction", direction_);
  ::engine::Visit(v, "backgroundColor", backgroundColor);
  ::engine::Visit(v, "fillColor", fillColor);
  ::engine::Visit(v, "handleColor", handleColor);
  ::engine::Visit(v, "showHandle", showHandle);
  // Fitted once after all fields are in, so the result does not depend on whether the value or its
  // limits were visited first.
  value_ = Fit(value_);
}

}  // namespace engine
