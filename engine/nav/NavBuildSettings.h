#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"

namespace engine {

// How the navigation mesh is baked: the agent it is made for and the voxel grid.
struct NavBuildSettings {
  float agentRadius = 0.5f;     // walkable ground keeps this far from walls
  float agentHeight = 2.0f;     // clearance needed under ceilings
  float agentMaxClimb = 0.4f;   // steps up to this high are walkable
  float agentMaxSlope = 45.0f;  // degrees
  float cellSize = 0.3f;        // voxel edge on the ground plane
  float cellHeight = 0.2f;      // voxel height
  std::int32_t tileSize = 48;   // cells along a tile edge; obstacles rebuild whole tiles
  std::int32_t maxObstacles = 256;
  ENGINE_RECORD_FIELDS(agentRadius, agentHeight, agentMaxClimb, agentMaxSlope, cellSize, cellHeight, tileSize,
                       maxObstacles)

  // Empty when the settings can be baked; otherwise what is wrong, by field name.
  std::string Problem() const;
};

// What the last bake produced.
struct NavBuildStats {
  int sources = 0;
  int tiles = 0;
  int polygons = 0;
  double milliseconds = 0.0;
  bool fromFile = false;  // the layers came from a ready-baked file instead of rasterizing
};

}  // namespace engine
