#pragma once
#include <cstdint>
#include <vector>

namespace engine::nav {

// Agents binned by where they stand on the ground (x, z), rebuilt every frame, for the
// "who is near me" questions of avoidance. A dense grid over the agents' own extent with
// the items of each cell stored together: a query reads a few short runs of indices.
class NeighbourGrid {
 public:
  // One item per agent: its index, where it stands and half its height, so that a query
  // can tell near from far (and another floor) without reading the agent itself.
  struct Item {
    std::uint32_t index;
    float x, z;
    float y, halfHeight;
  };
  // Bins the items in cells of about `cell` metres (larger when the items are spread so
  // wide that the grid would grow past its limit).
  void Build(const std::vector<Item>& items, float cell);
  // Calls `visit(item)` for every item whose centre lies in the square of half size
  // `range` around (x, z), each once; in no particular order.
  // Every item, in the order of the cells: one cell's items, then the next cell's.
  const std::vector<Item>& items() const { return sorted_; }
  template <class F>
  void Query(float x, float z, float range, F&& visit) const {
    if (cells_.empty()) return;
    const int x0 = CellX(x - range), x1 = CellX(x + range);
    const int z0 = CellZ(z - range), z1 = CellZ(z + range);
    // The cells of one row lie side by side in sorted_: one run per row.
    for (int cz = z0; cz <= z1; ++cz) {
      const std::size_t row = static_cast<std::size_t>(cz) * static_cast<std::size_t>(width_);
      const std::uint32_t end = cells_[row + static_cast<std::size_t>(x1) + 1];
      for (std::uint32_t i = cells_[row + static_cast<std::size_t>(x0)]; i < end; ++i) {
        const Item& it = sorted_[i];
        if (it.x >= x - range && it.x <= x + range && it.z >= z - range && it.z <= z + range) visit(it);
      }
    }
  }

 private:
  int CellX(float x) const;
  int CellZ(float z) const;

  float minX_ = 0.0f, minZ_ = 0.0f, inv_ = 1.0f;
  int width_ = 0, depth_ = 0;
  std::vector<std::uint32_t> cells_;  // start of each cell's run in sorted_, plus the end
  std::vector<std::uint32_t> cellOf_;
  std::vector<Item> sorted_;
};

}  // namespace engine::nav
