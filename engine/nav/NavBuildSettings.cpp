/*
 * Tests the settings one by one and returns the first problem found; NavMesh::Build throws with
 * that text before it bakes.
 */
#include "engine/nav/NavBuildSettings.h"

#include <cmath>

namespace engine {
namespace {

bool Positive(float v) {
  // The finite test is what rejects infinity, which would pass the comparison.
  return std::isfinite(v) && v > 0.0f;
}
bool NonNegative(float v) {
  return std::isfinite(v) && v >= 0.0f;
}

}  // namespace

std::string NavBuildSettings::Problem() const {
  if (!NonNegative(agentRadius)) return "agentRadius must be a finite number >= 0";
  if (!Positive(cellSize)) return "cellSize must be a finite number > 0";
  if (!Positive(cellHeight)) return "cellHeight must be a finite number > 0";
  // cellHeight is known to be positive by now. At its default of 0.2, the lowest agentHeight
  // accepted is about 0.6.
  if (!Positive(agentHeight) || agentHeight < 3.0f * cellHeight)
    return "agentHeight must be at least three cellHeight";
  if (!NonNegative(agentMaxClimb) || agentMaxClimb >= agentHeight)
    return "agentMaxClimb must be a finite number >= 0 and below agentHeight";
  // Flat-only ground at 0 is allowed; a vertical 90 is not.
  if (!NonNegative(agentMaxSlope) || agentMaxSlope >= 90.0f)
    return "agentMaxSlope must be in [0, 90) degrees";
  if (tileSize < 16 || tileSize > 240) return "tileSize must be between 16 and 240 cells";
  if (maxObstacles < 1 || maxObstacles > 65535) return "maxObstacles must be between 1 and 65535";
  return {};
}

}  // namespace engine
