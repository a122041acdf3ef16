/*
 * Sorts items into a dense grid over their own bounding rectangle, so that each cell's items end
 * up side by side. Build has to set the origin, scale and dimensions before it calls CellX and
 * CellZ, which read them. Query goes through the same two functions, so items and searches agree
 * on cells.
 */
#include "engine/nav/internal/NeighbourGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::nav {
namespace {
constexpr std::size_t kMaxCells = 1u << 16;
}  // namespace

// Clamping sends a query edge beyond the grid to the border cell; Query's own coordinate test
// drops what is out of range.
int NeighbourGrid::CellX(float x) const {
  return std::clamp(static_cast<int>(std::floor((x - minX_) * inv_)), 0, width_ - 1);
}

int NeighbourGrid::CellZ(float z) const {
  return std::clamp(static_cast<int>(std::floor((z - minZ_) * inv_)), 0, depth_ - 1);
}

void NeighbourGrid::Build(const std::vector<Item>& items, float cell) {
  cells_.clear();
  sorted_.clear();
  if (items.empty()) return;
  float maxX = items[0].x, maxZ = items[0].z;
  minX_ = maxX;
  minZ_ = maxZ;
  for (const Item& it : items) {
    minX_ = std::min(minX_, it.x);
    minZ_ = std::min(minZ_, it.z);
    maxX = std::max(maxX, it.x);
    maxZ = std::max(maxZ, it.z);
  }
  // Wide spreads get coarser cells rather than an unbounded grid.
  const float spread = std::max(maxX - minX_, maxZ - minZ_);
  // A spread of 1000 gives at least 1000 / 256 * 1.01, about 3.95, so 254 cells a side; the 1%
  // leaves room for the + 1 below.
  cell = std::max(cell, spread / std::sqrt(static_cast<float>(kMaxCells)) * 1.01f);
  inv_ = 1.0f / cell;
  width_ = static_cast<int>((maxX - minX_) * inv_) + 1;
  depth_ = static_cast<int>((maxZ - minZ_) * inv_) + 1;
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(depth_);
  // Counting sort by cell: counts, then starts, then placement.
  cells_.assign(count + 1, 0);
  cellOf_.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::size_t c = static_cast<std::size_t>(CellZ(items[i].z)) * static_cast<std::size_t>(width_) +
                          static_cast<std::size_t>(CellX(items[i].x));
    cellOf_[i] = static_cast<std::uint32_t>(c);
    ++cells_[c + 1];
  }
  for (std::size_t c = 0; c < count; ++c) cells_[c + 1] += cells_[c];
  sorted_.resize(items.size());
  // cells_[c] walks forward while placing; cells_[c] of the next cell is where c ended.
  for (std::size_t i = 0; i < items.size(); ++i) sorted_[cells_[cellOf_[i]]++] = items[i];
  // Counts 2, 0, 1 give starts 0, 2, 2, 3; placement leaves 2, 2, 3, 3, and this shift restores
  // the starts.
  for (std::size_t c = count; c > 0; --c) cells_[c] = cells_[c - 1];
  cells_[0] = 0;
}

}  // namespace engine::nav
