#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

// A drawn widget: it has a colour and may stop pointers (raycastTarget). Decorative
// graphics let pointers through by default, so the HUD does not eat joystick presses.
class UIGraphic : public Component {
 public:
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  void VisitFields(FieldVisitor& v) override;

 private:
  glm::vec4 color_{1.0f, 1.0f, 1.0f, 1.0f};
  bool raycastTarget_ = false;
};

}  // namespace engine
