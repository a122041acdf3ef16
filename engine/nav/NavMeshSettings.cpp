/*
 * Copies the component's fields one by one into the plain settings struct; values pass through
 * unchecked, so validation falls to the bake.
 */
#include "engine/nav/NavMeshSettings.h"

namespace engine {

NavBuildSettings NavMeshSettings::ToBuildSettings() const {
  NavBuildSettings s;
  s.agentRadius = agentRadius;
  s.agentHeight = agentHeight;
  s.agentMaxClimb = agentMaxClimb;
  s.agentMaxSlope = agentMaxSlope;
  s.cellSize = cellSize;
  s.cellHeight = cellHeight;
  s.tileSize = tileSize;
  s.maxObstacles = maxObstacles;
  return s;
}

}  // namespace engine
