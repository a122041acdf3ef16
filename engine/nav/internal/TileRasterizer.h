#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/internal/SourceBox.h"

struct dtTileCacheCompressor;

namespace engine::nav {

// Turns the level boxes under one tile into the tile cache's height layers: walkable faces
// are voxelised, blockers are voxelised after them and their whole inside (ground under a
// building, its roof) is made unwalkable, then the walkable area shrinks by the agent
// radius away from every wall.
class TileRasterizer {
 public:
  struct Layer {
    unsigned char* data = nullptr;  // owned by the caller (dtFree) or handed to the cache
    int size = 0;
  };

  TileRasterizer(const NavBuildSettings& settings, const glm::vec3& worldMin, const glm::vec3& worldMax,
                 const std::vector<SourceBox>& boxes, dtTileCacheCompressor& compressor);

  // Layers of tile (tx, tz); empty where nothing is walkable. Throws when Recast fails.
  std::vector<Layer> Rasterize(int tx, int tz) const;

  static constexpr int kMaxLayers = 32;

 private:
  const NavBuildSettings& settings_;
  glm::vec3 worldMin_;
  glm::vec3 worldMax_;
  const std::vector<SourceBox>& boxes_;
  dtTileCacheCompressor& compressor_;
};

}  // namespace engine::nav
