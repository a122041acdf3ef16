#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <DetourTileCache.h>
#include <glm/vec3.hpp>

class dtNavMesh;
struct dtTileCacheMeshProcess;

namespace engine::nav {

// Cuts the boxes of carving obstacles into the mesh, tile by tile, from the tile cache's
// height layers. Every tile keeps the versions of itself it has had, each with the boxes
// that shaped it: a blocker switched off and on again (a street closed while a region is
// bought, opened when it is done) swaps in the tile made last time instead of building it
// anew, and the baked version is kept the first time a tile is cut.
class TileCarver {
 public:
  // A carved tile as a bake keeps it: the layer at (tx, tz, tlayer) with exactly these boxes
  // (centre, half extents, yaw; sorted) cut into it, and the mesh tile that makes (empty when
  // nothing is left walkable).
  struct Carving {
    int tx = 0, tz = 0, tlayer = 0;
    std::vector<std::array<float, 7>> shapes;
    std::vector<unsigned char> data;
    bool operator==(const Carving&) const = default;
  };

  TileCarver(dtTileCache& cache, dtNavMesh& mesh, dtTileCacheMeshProcess& flags);
  TileCarver(const TileCarver&) = delete;
  TileCarver& operator=(const TileCarver&) = delete;

  // Carvings made before from the same layers (a bake's): a tile that comes to have exactly
  // one of these sets of boxes takes its tile instead of being built again.
  void Offer(const std::vector<Carving>& carvings);
  // Every tile carved in the mesh now, with what it was carved from.
  std::vector<Carving> Current() const;
  // How many tiles were built by carving (not swapped in from a version or an offer).
  int built() const { return built_; }

  // False when as many boxes as the cache's settings allow are carved already.
  bool Add(const glm::vec3& center, const glm::vec3& halfExtents, float yaw, std::uint32_t& id);
  bool Remove(std::uint32_t id);
  // Rebuilds up to `maxTiles` of the tiles waiting (negative: all of them); returns how many
  // tiles were replaced. Throws when the mesh cannot take a tile.
  int Update(int maxTiles);
  bool upToDate() const { return waiting_.empty(); }

 private:
  // A box as the carving sees it; the same box carved again compares equal to the bit.
  struct Shape {
    std::array<float, 7> key{};  // centre, half extents, yaw
    auto operator<=>(const Shape&) const = default;
  };
  struct Box {
    std::uint32_t id = 0;
    Shape shape;
    std::vector<dtCompressedTileRef> tiles;  // the layers its bounds overlap
  };
  struct Version {
    std::vector<Shape> shapes;        // sorted
    std::vector<unsigned char> data;  // the mesh tile; empty when nothing is left walkable
  };
  struct Layer {
    bool known = false;             // its current version has been kept
    std::vector<Shape> current;     // what shaped the tile in the mesh now, sorted
    std::vector<Version> versions;  // most recently used last
    std::vector<Version> offered;   // made before, taken when first needed
  };

  void MarkWaiting(const Box& box);
  static void Keep(Layer& layer, Version v);
  std::vector<unsigned char> Build(const dtCompressedTile& tile, const std::vector<Shape>& shapes) const;
  void Swap(const dtCompressedTile& tile, const std::vector<unsigned char>& data);

  dtTileCache& cache_;
  dtNavMesh& mesh_;
  dtTileCacheMeshProcess& flags_;
  std::vector<Box> boxes_;
  std::vector<dtCompressedTileRef> waiting_;  // in the order they were touched, each once
  std::vector<Layer> layers_;                 // by the cache's tile index
  std::uint32_t nextId_ = 1;
  int built_ = 0;
};

}  // namespace engine::nav
