#pragma once
#include <array>

#include <glm/vec2.hpp>

namespace engine {

// A rectangle in a UI object's own space (canvas units): `min` is its lower-left corner
// relative to the object's pivot.
struct UIRectArea {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  bool operator==(const UIRectArea&) const = default;
};

// Where a UI rectangle lands on the screen: its four corners in pixels, origin at the
// bottom-left of the screen, y up (the space cameras project into). Corners are the
// widget's own bottom-left, bottom-right, top-right, top-left, so rotation and mirroring
// survive. The renderer (y down) flips with ToTopLeftOrigin.
struct UIQuad {
  std::array<glm::vec2, 4> corners{};

  glm::vec2 Center() const;
  float Width() const;     // along the widget's own x axis
  float Height() const;    // along its own y axis
  float Rotation() const;  // radians, counter-clockwise, of the widget's x axis
  bool Contains(glm::vec2 p) const;
  // The point as (u, v) in 0..1 across the widget: u along its x axis, v along its y axis.
  glm::vec2 Normalized(glm::vec2 p) const;
  UIQuad ToTopLeftOrigin(float screenHeight) const;
};

}  // namespace engine
