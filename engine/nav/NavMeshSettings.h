#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/nav/NavBuildSettings.h"

namespace engine {

// Scene-authored bake settings: when a scene holds one, NavMesh::Build() uses its values
// instead of the defaults.
class NavMeshSettings final : public Component {
 public:
  float agentRadius = NavBuildSettings{}.agentRadius;
  float agentHeight = NavBuildSettings{}.agentHeight;
  float agentMaxClimb = NavBuildSettings{}.agentMaxClimb;
  float agentMaxSlope = NavBuildSettings{}.agentMaxSlope;
  float cellSize = NavBuildSettings{}.cellSize;
  float cellHeight = NavBuildSettings{}.cellHeight;
  std::int32_t tileSize = NavBuildSettings{}.tileSize;
  std::int32_t maxObstacles = NavBuildSettings{}.maxObstacles;
  ENGINE_FIELDS(Component, agentRadius, agentHeight, agentMaxClimb, agentMaxSlope, cellSize, cellHeight,
                tileSize, maxObstacles)

  NavBuildSettings ToBuildSettings() const;
};

}  // namespace engine
