#pragma once
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UIGeometry.h"
#include "engine/ui/UINode.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class Transform;

// Lays out and visits the UI: every enabled root canvas in drawing order (world-space
// panels first, far to near, then screen-space canvases by sortingOrder; ties in the order
// they were switched on), each canvas's objects parent before children, siblings in order,
// so later ones draw on top. Inactive objects and everything below them are skipped.
// Visiting also re-anchors UIRect objects to the current screen size, so a walk is how
// the layout is brought up to date. Objects without a UIRect take their parent's rectangle.
class UITree {
 public:
  using Visitor = std::function<void(const UINode&)>;

  static void Walk(Engine& engine, glm::vec2 screen, const Camera* camera, const Visitor& visit);
  // What a walk does to the layout, without visiting: every enabled root canvas is placed,
  // and the objects below it are re-anchored unless nothing they depend on changed since
  // the last pass over them (see UILayoutModule).
  static void LayOut(Engine& engine, glm::vec2 screen, const Camera* camera);
  // The enabled root canvases in drawing order, into `out` (emptied first). `depth` is how
  // far in front of the camera a world-space panel stands.
  struct RootCanvas {
    Canvas* canvas;
    float depth;
  };
  static void RootCanvases(Engine& engine, const Camera* camera, std::vector<RootCanvas>& out);

  // A rectangle worked out from the object's ancestors without a walk, for the screen
  // size of the engine's Screen module (empty when not under a canvas).
  static UIRectArea RectOf(const Transform& t);
  static UIRectArea ParentRectOf(const Transform& t);

  static glm::vec2 ScreenSize(Engine& engine);

  // The canvas object itself is placed by the layout: a screen-space canvas sits on the
  // screen centre at its scale factor, a world-space one keeps its pose but takes the
  // scale that gives it its world size (and the camera's rotation when facing it).
  static void PlaceCanvas(Canvas& canvas, glm::vec2 screen, const Camera* camera);
};

}  // namespace engine
