/*
 * Routes pointer presses, drags and releases, and a pad's focus, to UI widgets. Layout is not kept
 * between calls: the UI tree is walked afresh into a Scan, whose candidate list tells what lies on
 * top at a point and whose map gives a widget's quad and whether its groups allow input.
 * PointerDown records the pressed widget under the pointer's id, PointerMove sends it drags, and
 * PointerUp hands it to Release, which decides whether it was a click. The focus functions use the
 * same hit test, so covered buttons stay out of a pad's reach too.
 */
#include "engine/ui/UIEventSystem.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UISelectable.h"
#include "engine/ui/UITree.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A disabled selectable counts as absent, so presses look further up the tree for a target.
UISelectable* EnabledSelectable(const GameObject& go) {
  for (const auto& c : go.components())
    if (c->IsAlive() && c->enabled())
      if (auto* s = dynamic_cast<UISelectable*>(c.get())) return s;
  return nullptr;
}

bool StopsPointers(const GameObject& go) {
  for (const auto& c : go.components()) {
    if (!c->IsAlive() || !c->enabled()) continue;
    if (dynamic_cast<const UISelectable*>(c.get())) return true;
    if (const auto* g = dynamic_cast<const UIGraphic*>(c.get()); g && g->raycastTarget()) return true;
  }
  return false;
}

PointerEvent MakeEvent(int id, glm::vec2 position, const UIQuad& quad) {
  return {id, position, quad.Normalized(position)};
}

}  // namespace

UIEventSystem::Scan UIEventSystem::ScanUI() {
  Scan scan;
  Engine& e = engine();
  UITree::Walk(e, UITree::ScreenSize(e), Camera::Main(e.scene()), [&scan](const UINode& node) {
    if (!node.onScreen) return;
    // Recorded even when the node lets pointers through: a child that does stop them can still
    // pass its press up to this widget.
    if (EnabledSelectable(*node.object)) scan.selectables[node.object] = {node.quad, node.interactable};
    if (node.blocksRaycasts && StopsPointers(*node.object))
      scan.candidates.push_back({node.object, node.quad});
  });
  return scan;
}

UIEventSystem::Hit UIEventSystem::TopHit(const Scan& scan, glm::vec2 position) const {
  Hit hit;
  // Candidates are in drawing order, so searching from the back finds the topmost one first.
  for (auto it = scan.candidates.rbegin(); it != scan.candidates.rend(); ++it) {
    if (!it->quad.Contains(position)) continue;
    hit.object = it->object;
    break;
  }
  if (!hit.object) return hit;
  // A press on a button's label or icon belongs to the button.
  for (const Transform* t = &hit.object->transform(); t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (auto found = scan.selectables.find(&go); found != scan.selectables.end()) {
      hit.target = EnabledSelectable(go);
      // Both must agree: the groups above, as the scan saw them, and the widget's own switch.
      hit.interactable = hit.target && found->second.interactable && hit.target->interactable();
      break;
    }
    // Tested after the lookup, so a selectable on the root canvas object itself can still be the
    // target. A nested canvas does not end the climb.
    if (const Canvas* canvas = go.GetComponent<Canvas>(); canvas && canvas->IsRoot()) break;
  }
  return hit;
}

UIEventSystem::Hit UIEventSystem::HitTest(glm::vec2 position) {
  return TopHit(ScanUI(), position);
}

bool UIEventSystem::IsPointerOverUI(glm::vec2 position) {
  return HitTest(position).object != nullptr;
}

bool UIEventSystem::IsPointerOverUI(int pointerId) const {
  const auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.overUI;
}

std::vector<UISelectable*> UIEventSystem::Focusable(const Scan& scan) const {
  struct Entry {
    UISelectable* button;
    glm::vec2 centre;
  };
  std::vector<Entry> found;
  for (const auto& [object, selectable] : scan.selectables) {
    auto* button = dynamic_cast<UIButton*>(EnabledSelectable(*object));
    if (!button || !button->navigation()) continue;
    const glm::vec2 centre = selectable.quad.Center();
    // Covered buttons (under a backdrop, behind a panel) are out of reach, as for a finger;
    // greyed ones can be focused, but not pressed.
    if (TopHit(scan, centre).target != button) continue;
    found.push_back({button, centre});
  }
  // Reading order: rows from the top (y is up), then from the left; rows within a few pixels.
  std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
    if (std::abs(a.centre.y - b.centre.y) > 4.0f) return a.centre.y > b.centre.y;
    return a.centre.x < b.centre.x;
  });
  std::vector<UISelectable*> out;
  for (const Entry& e : found) out.push_back(e.button);
  return out;
}

// The old widget loses its highlight before the new one gets it, so refocusing the same widget
// leaves it lit. Null just clears the focus.
void UIEventSystem::SetFocus(UISelectable* s) {
  if (UISelectable* old = focus_.Get()) old->focused_ = false;
  focus_ = s ? Handle<UISelectable>(s) : Handle<UISelectable>();
  if (s) s->focused_ = focusShown_;
}

UISelectable* UIEventSystem::Focused() {
  const std::vector<UISelectable*> reachable = Focusable(ScanUI());
  UISelectable* now = focus_.Get();
  // A focused widget that was destroyed, covered or disabled is not in the list, so the focus
  // falls to the first reachable button, or to none.
  if (std::find(reachable.begin(), reachable.end(), now) == reachable.end())
    SetFocus(reachable.empty() ? nullptr : reachable.front());
  return focus_.Get();
}

void UIEventSystem::MoveFocus(int step) {
  // Set before SetFocus, which copies this flag into the widget's highlight.
  focusShown_ = true;
  const std::vector<UISelectable*> reachable = Focusable(ScanUI());
  if (reachable.empty()) {
    SetFocus(nullptr);
    return;
  }
  const auto at = std::find(reachable.begin(), reachable.end(), focus_.Get());
  if (at == reachable.end()) {
    SetFocus(reachable.front());
    return;
  }
  const auto n = static_cast<int>(reachable.size());
  // The second modulo keeps backward steps in range: with 3 buttons, step -1 from index 0 gives
  // (-1 + 3) % 3 = 2, the last one.
  const int index = ((static_cast<int>(at - reachable.begin()) + step) % n + n) % n;
  SetFocus(reachable[static_cast<std::size_t>(index)]);
}

bool UIEventSystem::Submit() {
  focusShown_ = true;
  UISelectable* s = Focused();
  if (!s) return false;
  // Focused() leaves an unchanged focus alone, so a highlight that was hidden has to be switched
  // on here.
  s->focused_ = true;
  const Scan scan = ScanUI();
  const auto node = scan.selectables.find(&s->gameObject());
  if (node == scan.selectables.end() || !node->second.interactable || !s->interactable()) return false;
  const glm::vec2 centre = node->second.quad.Center();
  // Goes straight to the click, with no pointer down or up, so the widget never enters the pressed
  // state.
  s->OnPointerClick(MakeEvent(-1, centre, node->second.quad));
  return true;
}

void UIEventSystem::ShowFocus() {
  focusShown_ = true;
  if (UISelectable* s = Focused()) s->focused_ = true;
}

void UIEventSystem::HideFocus() {
  focusShown_ = false;
  if (UISelectable* s = focus_.Get()) s->focused_ = false;
}

void UIEventSystem::OnInput() {
  // Only a pad player sees the focus; nobody else pays for the walk.
  if (focusShown_) Focused();
}

bool UIEventSystem::PointerDown(int pointerId, glm::vec2 position) {
  // Only the highlight goes; focus_ is kept, so the pad resumes from the same button if it is
  // still reachable.
  HideFocus();
  if (auto old = pointers_.find(pointerId); old != pointers_.end()) {
    // A press without a release before it (a lost event): forget the old one quietly.
    Release(old->second, pointerId, position, nullptr, false);
    pointers_.erase(old);
  }
  // Scanned after the old press is released, because that release runs widget code that may change
  // the UI.
  const Scan scan = ScanUI();
  const Hit hit = TopHit(scan, position);
  Pointer& p = pointers_[pointerId];
  p.overUI = hit.object != nullptr;
  // A greyed-out target gets no press, yet overUI stays true, so the press does not fall through
  // to the game.
  if (hit.target && hit.interactable) {
    p.pressed = hit.target;
    hit.target->pressed_ = true;
    hit.target->OnPointerDown(
        MakeEvent(pointerId, position, scan.selectables.at(&hit.target->gameObject()).quad));
  }
  return p.overUI;
}

void UIEventSystem::PointerMove(int pointerId, glm::vec2 position) {
  const auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  UISelectable* s = it->second.pressed.Get();
  if (!s) return;
  const Scan scan = ScanUI();
  const auto node = scan.selectables.find(&s->gameObject());
  if (node == scan.selectables.end() || !node->second.interactable || !s->interactable()) {
    // The widget went away or was switched off under the finger: the press is over.
    Release(it->second, pointerId, position, nullptr, false);
    // The entry stays in pointers_, so IsPointerOverUI(pointerId) still answers true for a press
    // that began on UI until the pointer is lifted.
    return;
  }
  s->OnDrag(MakeEvent(pointerId, position, node->second.quad));
}

void UIEventSystem::PointerUp(int pointerId, glm::vec2 position) {
  const auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  // Copied and erased before any handler runs, so a handler that changes pointers_ cannot
  // invalidate what is used here.
  Pointer p = it->second;
  pointers_.erase(it);
  if (!p.pressed) return;
  const Scan scan = ScanUI();
  Release(p, pointerId, position, &scan, true);
}

void UIEventSystem::Release(Pointer& p, int pointerId, glm::vec2 position, const Scan* scan, bool click) {
  UISelectable* s = p.pressed.Get();
  p.pressed.Reset();
  if (!s) return;
  s->pressed_ = false;
  // Stays all zeros when there is no scan or the widget has left it; the event's normalized
  // position is then (0, 0).
  UIQuad quad;
  if (scan) {
    if (auto node = scan->selectables.find(&s->gameObject()); node != scan->selectables.end())
      quad = node->second.quad;
  }
  const PointerEvent event = MakeEvent(pointerId, position, quad);
  // OnPointerUp may destroy the widget, so the handle is checked before the click goes out.
  const Handle<UISelectable> alive(s);
  s->OnPointerUp(event);
  if (!click || !scan || !alive) return;
  const Hit hit = TopHit(*scan, position);
  // Dragging off the widget, or something now lying on top of it, gives a release without a click.
  if (hit.target == s && hit.interactable) s->OnPointerClick(event);
}

void UIEventSystem::CancelPointers() {
  // Moved to a local so that handlers run by Release find pointers_ already empty and cannot
  // disturb the loop.
  std::map<int, Pointer> pointers = std::move(pointers_);
  pointers_.clear();
  for (auto& [id, p] : pointers) Release(p, id, {}, nullptr, false);
}

}  // namespace engine
