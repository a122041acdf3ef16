/*
 * Passes a text's string, size, alignment and weight to a field visitor after the graphic's
 * fields.
 */
#include "engine/ui/UIText.h"

namespace engine {

void UIText::VisitFields(FieldVisitor& v) {
  UIGraphic::VisitFields(v);
  ::engine::Visit(v, "text", text_);
  ::engine::Visit(v, "fontSize", fontSize_);
  ::engine::Visit(v, "alignment", alignment_);
  ::engine::Visit(v, "bold", bold_);
}

}  // namespace engine
