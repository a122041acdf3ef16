#pragma once
#include <cstring>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

// Where a UI object sits inside its parent's rectangle, in canvas units (reference pixels):
//   size = (anchorMax - anchorMin) * parent size + sizeDelta
//   the pivot sits at anchoredPosition from the anchor point (the anchors blended by the
//   pivot) of the parent.
// The object's Transform stays the truth for where it is: its local x/y is the pivot's
// place in the parent. The layout keeps it anchored when the parent's rectangle changes
// (screen resize) by shifting it with the anchor point, so a tween or game code moving the
// Transform is never overridden. Hence, in a screen-space canvas, transform().position()
// of any UI object is its pivot in screen pixels, and moving it there moves the widget.
// Content sets x/y with `anchoredPosition`; an object node's own "position" x/y is
// replaced by it when the fields load (z is kept), and so is a position given to
// Instantiate for a prefab whose root has a UIRect: place such an instance afterwards.
class UIRect final : public Component {
 public:
  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 anchoredPosition() const;

  // Changing anchors or pivot keeps anchoredPosition (the object moves with the anchor).
  void SetAnchorMin(glm::vec2 v) { Edit(anchorMin_, v); }
  void SetAnchorMax(glm::vec2 v) { Edit(anchorMax_, v); }
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    Edit(anchorMin_, min);
    Edit(anchorMax_, max);
  }
  void SetPivot(glm::vec2 v) { Edit(pivot_, v); }
  void SetSizeDelta(glm::vec2 v) { Edit(sizeDelta_, v); }
  // Moves the Transform now.
  void SetAnchoredPosition(glm::vec2 v);

  // This object's rectangle in its own space, as the layout last computed it.
  const UIRectArea& rect() const { return rect_; }

  void VisitFields(FieldVisitor& v) override;
  // A rect nobody has placed yet puts its object at anchoredPosition (zero by default), so
  // an object made in code sits on its anchor, wherever its anchors are later moved.
  void Awake() override;

  // Used by the layout walk: the rectangle this object gets inside `parent` (in the
  // parent's space), and re-anchoring of the Transform for it.
  UIRectArea RectIn(const UIRectArea& parent) const;
  glm::vec2 AnchorPointIn(const UIRectArea& parent) const;
  void Anchor(const UIRectArea& parent);

 private:
  void ApplyAnchoredPosition(glm::vec2 anchorPoint);
  // Compared bit for bit, as the layout's results are.
  static bool Same(glm::vec2 a, glm::vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
  void Edit(glm::vec2& field, glm::vec2 value) {
    if (Same(field, value)) return;
    field = value;
    NoteEdit();
  }
  // Tells the layout that a rectangle below a canvas may have changed.
  void NoteEdit() const;

  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f, 100.0f};

  UIRectArea rect_;
  bool tracked_ = false;  // the Transform has been placed from this rect
  glm::vec2 lastAnchorPoint_{0.0f};
};

}  // namespace engine
