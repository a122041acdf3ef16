#pragma once
#include <DetourTileCache.h>

namespace engine::nav {

// Polygon flags the queries filter on: a polygon without a flag is rejected by every
// query, so each rebuilt tile must set them.
constexpr unsigned short kPolyWalk = 0x01;

// Marks the walkable polygons of every tile the cache builds.
class PolyFlagger final : public dtTileCacheMeshProcess {
 public:
  void process(struct dtNavMeshCreateParams* params, unsigned char* polyAreas,
               unsigned short* polyFlags) override;
};

}  // namespace engine::nav
