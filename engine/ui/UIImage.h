#pragma once
#include <string>

#include "engine/core/Enum.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
ENGINE_ENUM_NAMES(FillMethod, None, Horizontal, Vertical, Radial360)

// A coloured shape or icon filling its rectangle, possibly only partly (progress bars,
// rings). `sprite` names something the renderer knows how to draw: "" or "rect" (a plain
// rectangle), "rounded", "circle", "ring", "coin", "arrow", "lock", ... `material` is
// "" or "grayscale" (unaffordable entries are shown grey).
// fillOrigin: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top; Radial360 0 bottom,
// 1 right, 2 top, 3 left. Fill amounts are kept within 0..1 however they are set.
class UIImage final : public UIGraphic {
 public:
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name) { sprite_ = std::move(name); }
  const std::string& material() const { return material_; }
  void SetMaterial(std::string name) { material_ = std::move(name); }

  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  void VisitFields(FieldVisitor& v) override;

 private:
  std::string sprite_;
  std::string material_;
  FillMethod fillMethod_ = FillMethod::None;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
