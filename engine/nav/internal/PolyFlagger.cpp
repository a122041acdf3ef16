/*
 * Turns the area codes of a tile under construction into query flags: walkable polygons get
 * kPolyWalk, all other areas 0.
 */
#include "engine/nav/internal/PolyFlagger.h"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

namespace engine::nav {

void PolyFlagger::process(struct dtNavMeshCreateParams* params, unsigned char* polyAreas,
                          unsigned short* polyFlags) {
  for (int i = 0; i < params->polyCount; ++i)
    polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kPolyWalk : 0;
}

}  // namespace engine::nav
