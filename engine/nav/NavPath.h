#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Enum.h"

namespace engine {

// How far a computed path gets: all the way, to the reachable point nearest the target, or
// nowhere (an end could not be placed on the mesh).
enum class NavPathStatus { Complete, Partial, Invalid };
ENGINE_ENUM_NAMES(NavPathStatus, Complete, Partial, Invalid)

// A computed path as the corners of its straight line. The first corner is where the path
// starts, the last where it ends; an invalid path has no corners. Reusable: a query
// overwrites it.
struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<glm::vec3> corners;

  void Clear() {
    status = NavPathStatus::Invalid;
    corners.clear();
  }
  // Sum of the corner-to-corner distances.
  float Length() const;
};

}  // namespace engine
