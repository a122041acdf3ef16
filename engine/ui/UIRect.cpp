/*
 * Turns anchors, pivot and size into a rectangle and keeps the object's Transform on its anchor.
 * Once a rect is tracked, the Transform holds the real position, and anchoredPosition_ is only the
 * last value set or visited. The layout then moves the object by the anchor point's change, so
 * lastAnchorPoint_ must be updated with every placement.
 */
#include "engine/ui/UIRect.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayoutModule.h"
#include "engine/ui/UITree.h"

namespace engine {

glm::vec2 UIRect::anchoredPosition() const {
  if (!tracked_) return anchoredPosition_;
  return glm::vec2(transform().localPosition()) - lastAnchorPoint_;
}

UIRectArea UIRect::RectIn(const UIRectArea& parent) const {
  // Anchors 0 and 1 in a parent 800 wide with sizeDelta -20 give 780. With pivot 0.5 the rectangle
  // then starts at -390, as the pivot is the origin of its own space.
  const glm::vec2 size = (anchorMax_ - anchorMin_) * parent.size + sizeDelta_;
  return {-pivot_ * size, size};
}

glm::vec2 UIRect::AnchorPointIn(const UIRectArea& parent) const {
  // Anchors 0 and 1 with pivot 0.25 blend to 0.25; in a parent from -400 and 800 wide the anchor
  // point is -200.
  const glm::vec2 blend = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parent.min + blend * parent.size;
}

void UIRect::ApplyAnchoredPosition(glm::vec2 anchorPoint) {
  glm::vec3 p = transform().localPosition();
  p.x = anchorPoint.x + anchoredPosition_.x;
  p.y = anchorPoint.y + anchoredPosition_.y;
  transform().SetLocalPosition(p);
  lastAnchorPoint_ = anchorPoint;
  tracked_ = true;
}

void UIRect::NoteEdit() const {
  if (auto* layout = engine().FindModule<UILayoutModule>()) layout->NoteEdit();
}

void UIRect::SetAnchoredPosition(glm::vec2 v) {
  NoteEdit();
  anchoredPosition_ = v;
  // The canvas is placed too, so the world position reads right before the first frame.
  Canvas* root = nullptr;
  // No break on a match: the loop runs to the top, so the outermost enabled canvas wins.
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
  if (root) {
    Engine& e = engine();
    UITree::PlaceCanvas(*root, UITree::ScreenSize(e), Camera::Main(e.scene()));
  }
  const UIRectArea parent = UITree::ParentRectOf(transform());
  rect_ = RectIn(parent);
  ApplyAnchoredPosition(AnchorPointIn(parent));
}

void UIRect::Awake() {
  if (!tracked_) SetAnchoredPosition(anchoredPosition_);
}

void UIRect::Anchor(const UIRectArea& parent) {
  rect_ = RectIn(parent);
  const glm::vec2 anchorPoint = AnchorPointIn(parent);
  if (!tracked_) {
    // Never woken (an inactive object made in code): where the Transform already is counts.
    tracked_ = true;
    // Taking the current anchor point as the start means this first pass moves nothing; only later
    // changes of the anchor point do.
    lastAnchorPoint_ = anchorPoint;
    anchoredPosition_ = glm::vec2(transform().localPosition()) - anchorPoint;
    return;
  }
  if (anchorPoint == lastAnchorPoint_) return;
  glm::vec3 p = transform().localPosition();
  // An anchor point going from -200 to -300 shifts the object by -100, whatever offset a tween has
  // given it meanwhile.
  p.x += anchorPoint.x - lastAnchorPoint_.x;
  p.y += anchorPoint.y - lastAnchorPoint_.y;
  transform().SetLocalPosition(p);
  lastAnchorPoint_ = anchorPoint;
}

void UIRect::VisitFields(FieldVisitor& v) {
  Component::VisitFields(v);
  const glm::vec2 before = anchoredPosition();
  anchoredPosition_ = before;  // a reading visitor sees where the object is now
  // Copied before the visit, since the visitor writes the fields directly and bypasses Edit, which
  // would have noted the change.
  const glm::vec2 shape[] = {anchorMin_, anchorMax_, pivot_, sizeDelta_};
  ::engine::Visit(v, "anchorMin", anchorMin_);
  ::engine::Visit(v, "anchorMax", anchorMax_);
  ::engine::Visit(v, "pivot", pivot_);
  ::engine::Visit(v, "anchoredPosition", anchoredPosition_);
  ::engine::Visit(v, "sizeDelta", sizeDelta_);
  if (!Same(shape[0], anchorMin_) || !Same(shape[1], anchorMax_) || !Same(shape[2], pivot_) ||
      !Same(shape[3], sizeDelta_))
    NoteEdit();
  // A placed object moves only if the visitor changed its position. New anchors alone wait for the
  // next layout pass, which the noted edit brings about.
  if (!tracked_ || anchoredPosition_ != before) SetAnchoredPosition(anchoredPosition_);
}

}  // namespace engine
