#pragma once
#include <string>

#include "engine/core/Enum.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
ENGINE_ENUM_NAMES(TextAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                  LowerLeft, LowerCenter, LowerRight)

// A line (or lines) of text placed in its rectangle by `alignment`. fontSize is in canvas
// units; the renderer scales it with the canvas.
class UIText final : public UIGraphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float px) { fontSize_ = px; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a) { alignment_ = a; }
  bool bold() const { return bold_; }
  void SetBold(bool on) { bold_ = on; }

  void VisitFields(FieldVisitor& v) override;

 private:
  std::string text_;
  float fontSize_ = 36.0f;
  TextAlignment alignment_ = TextAlignment::MiddleCenter;
  bool bold_ = false;
};

}  // namespace engine
