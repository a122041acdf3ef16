/*
 * Measures a path's length in 3D, so climbs count too.
 */
#include "engine/nav/NavPath.h"

#include <glm/geometric.hpp>

namespace engine {

float NavPath::Length() const {
  float total = 0.0f;
  // With no corners or just one, the loop never runs and the length is 0.
  for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

}  // namespace engine
