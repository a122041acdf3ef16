/*
 * Lets a field visitor read or write a graphic's colour and raycast flag, after the base
 * component's own fields.
 */
#include "engine/ui/UIGraphic.h"

namespace engine {

void UIGraphic::VisitFields(FieldVisitor& v) {
  Component::VisitFields(v);
  ::engine::Visit(v, "color", color_);
  ::engine::Visit(v, "raycastTarget", raycastTarget_);
}

}  // namespace engine
