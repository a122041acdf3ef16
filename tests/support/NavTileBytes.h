#pragma once
#include <vector>

#include <DetourNavMesh.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/internal/NavWorld.h"

namespace support {

// Every tile of the mesh as Detour holds it: equal bytes walk the same.
inline std::vector<std::vector<unsigned char>> TileBytes(const engine::NavMesh& nav) {
  std::vector<std::vector<unsigned char>> out;
  const dtNavMesh& mesh = *nav.world().mesh();
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (tile && tile->header) out.emplace_back(tile->data, tile->data + tile->dataSize);
  }
  return out;
}

}  // namespace support
