#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/ui/UISelectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENGINE_ENUM_NAMES(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// A bar with a value between minValue and maxValue. Pressing or dragging on it sets the
// value under the pointer. The renderer draws it from its own colours: the track, the
// filled part up to the value and, when showHandle is on, a knob at the value.
class UISlider final : public UISelectable {
 public:
  Event<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  SliderDirection direction() const { return direction_; }
  // 0 at minValue, 1 at maxValue (0 when the range is empty).
  float normalizedValue() const;

  // Each keeps value within the range (rounded when wholeNumbers) and raises
  // onValueChanged when the value really changes.
  void SetValue(float v);
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool on);
  void SetNormalizedValue(float t);
  void SetValueWithoutNotify(float v) { value_ = Fit(v); }
  void SetDirection(SliderDirection d) { direction_ = d; }

  glm::vec4 backgroundColor{0.2f, 0.2f, 0.2f, 0.8f};
  glm::vec4 fillColor{0.3f, 0.8f, 0.3f, 1.0f};
  glm::vec4 handleColor{1.0f, 1.0f, 1.0f, 1.0f};
  bool showHandle = false;

  void VisitFields(FieldVisitor& v) override;

  void OnPointerDown(const PointerEvent& e) override { Follow(e); }
  void OnDrag(const PointerEvent& e) override { Follow(e); }

 private:
  float Fit(float v) const;
  void Follow(const PointerEvent& e);

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
};

}  // namespace engine
