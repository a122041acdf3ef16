/*
 * Keeps an image's fill amount within 0..1, both when code sets it and when a field visitor writes
 * it.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UIImage::SetFillAmount(float amount) {
  // NaN is tested first because std::clamp would let it through.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void UIImage::VisitFields(FieldVisitor& v) {
  UIGraphic::VisitFields(v);
  ::engine::Visit(v, "sprite", sprite_);
  ::engine::Visit(v, "material", material_);
  ::engine::Visit(v, "fillMethod", fillMethod_);
  ::engine::Visit(v, "fillOrigin", fillOrigin_);
  ::engine::Visit(v, "fillAmount", fillAmount_);
  ::engine::Visit(v, "fillClockwise", fillClockwise_);
  ::engine::Visit(v, "preserveAspect", preserveAspect_);
  // A visitor writes fillAmount_ directly, so the value goes through the setter once more to be
  // clamped.
  SetFillAmount(fillAmount_);
}

}  // namespace engine
