/*
 * Places canvases, anchors the objects below them and, when given a visitor, reports each active
 * object as a UINode. Walk sorts the root canvases into drawing order first; LayOut has no visitor
 * and skips canvases whose stamp still holds. In both, a canvas is placed before its objects, and
 * a parent before its children, since each step uses the rectangle and matrix of the one above.
 * RectOf answers the same rectangle question from the bottom up, without moving anything.
 */
#include "engine/ui/UITree.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UILayoutModule.h"
#include "engine/ui/UIRect.h"

namespace engine {
namespace {

// CanvasGroup settings gathered on the way down. Passed by value from object to object, so a group
// affects its own subtree and not its siblings.
struct Inherited {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

glm::mat4 LocalMatrix(const Transform& t) {
  return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
         glm::scale(glm::mat4(1.0f), t.localScale());
}

// Alphas multiply, so 0.5 inside 0.5 gives 0.25. The flags can only be switched off: a group
// further down cannot turn them on again.
void ApplyGroups(const GameObject& go, Inherited& in) {
  for (const auto& c : go.components()) {
    if (!c->IsAlive() || !c->enabled()) continue;
    if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
      in.alpha *= g->alpha;
      in.interactable = in.interactable && g->interactable;
      in.blocksRaycasts = in.blocksRaycasts && g->blocksRaycasts;
    }
  }
}

// Divides per component; where the divisor is zero the value is kept, so a parent scaled to 0
// yields no infinity or NaN.
glm::vec3 DivideSafe(glm::vec3 a, glm::vec3 b) {
  for (int i = 0; i < 3; ++i) a[i] = b[i] != 0.0f ? a[i] / b[i] : a[i];
  return a;
}

}  // namespace

// Sets the canvas's own Transform for this screen and camera. The stamp gathers what the placement
// depends on, so a call with nothing changed returns early.
void UITree::PlaceCanvas(Canvas& canvas, glm::vec2 screen, const Camera* camera) {
  Transform& t = canvas.transform();
  Transform* parent = t.parent();
  // The camera's rotation enters the stamp only for a canvas that faces it. For the others a fixed
  // rotation is recorded, so a turning camera does not cause them to be placed again.
  const bool faces = canvas.IsWorldSpace() && canvas.faceCamera && camera;
  Canvas::PlaceStamp stamp{parent,
                           parent ? parent->worldVersion() : 0u,
                           static_cast<std::uint32_t>(canvas.renderMode),
                           faces ? 1u : 0u,
                           canvas.referenceResolution,
                           canvas.matchWidthOrHeight,
                           canvas.worldSize,
                           screen,
                           faces ? camera->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                           t.localPosition(),
                           t.localRotation(),
                           t.localScale()};
  if (canvas.IsPlacedFor(stamp)) return;
  const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
  if (!canvas.IsWorldSpace()) {
    const float s = canvas.ScaleFactor(screen);
    // Centring the canvas on half the screen size, with no rotation and the scale factor as its
    // world scale, makes world x/y below it equal screen pixels. Emit relies on this.
    t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The local scale has to undo the parent's: a factor of 3 under a parent scaled by 2 becomes
    // 1.5.
    t.SetLocalScale(DivideSafe(glm::vec3(s), parentScale));
  } else {
    // Without positive sizes there is no ratio to compute, and the canvas keeps the scale it has.
    if (canvas.worldSize.x > 0.0f && canvas.worldSize.y > 0.0f && canvas.referenceResolution.x > 0.0f &&
        canvas.referenceResolution.y > 0.0f) {
      // A worldSize of 4 over a reference width of 800 gives 0.005 world units per canvas unit.
      // Depth has no size of its own and takes the x scale.
      const glm::vec2 s = canvas.worldSize / canvas.referenceResolution;
      t.SetLocalScale(DivideSafe(glm::vec3(s.x, s.y, s.x), parentScale));
    }
    // Copying the camera's rotation sets the panel parallel to the view plane, rather than aiming
    // it at the camera's position.
    if (faces) t.SetRotation(stamp.view);
  }
  // The stamp was filled before the Transform was written. It must hold the final local values,
  // because the next call compares it with the Transform as it then is; code that moves the canvas
  // in between causes a new placement.
  stamp.localPosition = t.localPosition();
  stamp.localRotation = t.localRotation();
  stamp.localScale = t.localScale();
  canvas.SetPlacedFor(stamp);
}

namespace {

class Walker {
 public:
  Walker(glm::vec2 screen, const Camera* camera, const UITree::Visitor& visit, const UILayoutModule& layout,
         const Scene& scene)
      : screen_(screen), camera_(camera), visit_(visit), layout_(layout), scene_(scene) {}

  void WalkCanvas(Canvas& canvas) {
    UITree::PlaceCanvas(canvas, screen_, camera_);
    const UIRectArea rect = canvas.RootRect(screen_);
    // Read before the objects are visited: a visitor that changes something on the way
    // leaves a stamp that no longer holds, so the next pass looks again.
    const Canvas::LayoutStamp stamp{scene_.hierarchyVersion(), scene_.activityVersion(), layout_.edits(),
                                    rect};
    // With a visitor the walk always goes on, since every node has to be reported even when
    // nothing moved.
    if (!visit_ && canvas.IsLaidOutFor(stamp)) return;
    canvas.SetLaidOutFor(stamp);
    canvas_ = &canvas;
    Inherited in;
    glm::mat4 world(1.0f);
    // A walk that only lays out (no visitor) needs neither matrices nor group settings.
    if (visit_) {
      canvasScale_ = canvas.ScaleFactor(screen_);
      ApplyGroups(canvas.gameObject(), in);
      world = canvas.transform().localToWorldMatrix();
      // The canvas's own object comes before its children, so its graphics lie beneath theirs.
      Emit(canvas.gameObject(), rect, world, in);
    }
    for (Transform* child : canvas.transform().children()) Walk(*child, rect, world, in);
  }

 private:
  // Depth first, parent before children. An inactive or dying object ends the walk for its whole
  // subtree; one without a UIRect hands its parent's rectangle on unchanged.
  void Walk(Transform& t, const UIRectArea& parentRect, const glm::mat4& parentWorld, Inherited in) {
    GameObject& go = t.gameObject();
    if (!go.activeSelf() || go.IsDestroying()) return;
    UIRectArea rect = parentRect;
    if (UIRect* r = go.GetComponent<UIRect>()) {
      // Must come before LocalMatrix below, which reads the local position that Anchor may have
      // just shifted.
      r->Anchor(parentRect);
      rect = r->rect();
    }
    glm::mat4 world(1.0f);
    if (visit_) {
      world = parentWorld * LocalMatrix(t);
      ApplyGroups(go, in);
      Emit(go, rect, world, in);
    }
    for (Transform* child : t.children()) Walk(*child, rect, world, in);
  }

  void Emit(GameObject& go, const UIRectArea& rect, const glm::mat4& world, const Inherited& in) {
    UINode node;
    node.object = &go;
    node.canvas = canvas_;
    node.rect = rect;
    node.alpha = in.alpha;
    node.interactable = in.interactable;
    node.blocksRaycasts = in.blocksRaycasts;
    const glm::vec2 local[4] = {rect.min, {rect.max().x, rect.min.y}, rect.max(), {rect.min.x, rect.max().y}};
    float depthSum = 0.0f;
    for (int i = 0; i < 4; ++i) {
      const glm::vec3 w(world * glm::vec4(local[i], 0.0f, 1.0f));
      // World x/y in a screen-space canvas already are pixels, so no projection is needed and the
      // depth stays 0.
      if (!canvas_->IsWorldSpace()) {
        node.quad.corners[static_cast<std::size_t>(i)] = glm::vec2(w);
        continue;
      }
      // A world-space canvas without a camera cannot be projected: its nodes are still visited,
      // but marked as not on screen.
      if (!camera_) {
        node.onScreen = false;
        continue;
      }
      const glm::vec3 s = camera_->WorldToScreenPoint(w);
      node.quad.corners[static_cast<std::size_t>(i)] = glm::vec2(s);
      // One corner at or before the near plane is enough to rule out the whole widget.
      if (s.z <= camera_->nearClip) node.onScreen = false;
      depthSum += s.z;
    }
    // The mean of the four corner depths, so a tilted widget counts by its middle.
    node.depth = depthSum * 0.25f;
    // A rectangle 100 wide that covers 300 pixels has scale 3. Height stands in when the width is
    // zero, and the canvas's own factor when both are.
    if (rect.size.x > 0.0f)
      node.scale = node.quad.Width() / rect.size.x;
    else if (rect.size.y > 0.0f)
      node.scale = node.quad.Height() / rect.size.y;
    else
      node.scale = canvasScale_;
    visit_(node);
  }

  glm::vec2 screen_;
  const Camera* camera_;
  const UITree::Visitor& visit_;
  const UILayoutModule& layout_;
  const Scene& scene_;
  Canvas* canvas_ = nullptr;
  float canvasScale_ = 1.0f;
};

}  // namespace

glm::vec2 UITree::ScreenSize(Engine& engine) {
  const Screen& s = engine.Module<Screen>();
  return {static_cast<float>(s.width()), static_cast<float>(s.height())};
}

void UITree::RootCanvases(Engine& engine, const Camera* camera, std::vector<RootCanvas>& out) {
  out.clear();
  // The depth in front of the camera is the view-space z (what WorldToScreenPoint returns as
  // z), with the view matrix worked out once for all the panels.
  glm::mat4 view(1.0f);
  bool haveView = false;
  for (Canvas* c : engine.Module<UILayoutModule>().canvases()) {
    // A nested canvas is left out here because the walk of its root reaches it as an ordinary
    // child.
    if (!c->IsRoot()) continue;
    float depth = 0.0f;
    if (c->IsWorldSpace() && camera) {
      if (!haveView) {
        view = camera->viewMatrix();
        haveView = true;
      }
      depth = glm::vec3(view * glm::vec4(c->transform().position(), 1.0f)).z;
    }
    out.push_back({c, depth});
  }
  auto before = [](const RootCanvas& a, const RootCanvas& b) {
    const bool aScreen = !a.canvas->IsWorldSpace();
    const bool bScreen = !b.canvas->IsWorldSpace();
    if (aScreen != bScreen) return bScreen;  // the 3D panels lie under the overlay
    if (a.canvas->sortingOrder != b.canvas->sortingOrder)
      return a.canvas->sortingOrder < b.canvas->sortingOrder;
    // Two screen canvases with the same sortingOrder compare as equal and keep their order in the
    // list. Panels at depths 4 and 9 come out as 9, 4.
    return !aScreen && a.depth > b.depth;  // far panels first
  };
  // Stable insertion sort: a handful of canvases, and no buffer to allocate as
  // std::stable_sort would.
  for (std::size_t i = 1; i < out.size(); ++i) {
    // A copy, because the shifting below overwrites out[i]. The shift stops at an equal element,
    // which is what keeps the sort stable.
    const RootCanvas item = out[i];
    std::size_t j = i;
    for (; j > 0 && before(item, out[j - 1]); --j) out[j] = out[j - 1];
    out[j] = item;
  }
}

void UITree::Walk(Engine& engine, glm::vec2 screen, const Camera* camera, const Visitor& visit) {
  UILayoutModule& layout = engine.Module<UILayoutModule>();
  // RootCanvases clears the list it fills, so a walk started by the visitor needs another one, or
  // it would empty the list being looped over below.
  UILayoutModule::RootsBorrow roots(layout);
  RootCanvases(engine, camera, roots.list());
  Walker walker(screen, camera, visit, layout, engine.scene());
  for (const RootCanvas& root : roots.list()) walker.WalkCanvas(*root.canvas);
}

void UITree::LayOut(Engine& engine, glm::vec2 screen, const Camera* camera) {
  // An empty visitor tests false in Walker, which turns on the stamp check and leaves out
  // matrices, groups and nodes.
  static const Visitor none;
  const UILayoutModule& layout = engine.Module<UILayoutModule>();
  Walker walker(screen, camera, none, layout, engine.scene());
  // Root canvases own disjoint trees and each is placed from its own parent alone, so
  // without a visitor their drawing order does not matter. By index: the list is the
  // module's own.
  const std::vector<Canvas*>& canvases = layout.canvases();
  for (std::size_t i = 0; i < canvases.size(); ++i)
    if (canvases[i]->IsRoot()) walker.WalkCanvas(*canvases[i]);
}

// Climbs to the nearest enabled root canvas, then applies each UIRect on the way back down. It
// computes with RectIn instead of reading rect(), so it also works before any layout pass has run.
UIRectArea UITree::RectOf(const Transform& t) {
  const GameObject& go = t.gameObject();
  if (const Canvas* c = go.GetComponent<Canvas>(); c && c->enabled() && c->IsRoot())
    return c->RootRect(ScreenSize(go.engine()));
  // The top was reached without such a canvas, so the rectangles below are worked out from a
  // default area.
  if (!t.parent()) return {};
  const UIRectArea parent = RectOf(*t.parent());
  if (const UIRect* r = go.GetComponent<UIRect>()) return r->RectIn(parent);
  return parent;
}

UIRectArea UITree::ParentRectOf(const Transform& t) {
  return t.parent() ? RectOf(*t.parent()) : UIRectArea{};
}

}  // namespace engine
