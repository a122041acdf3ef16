#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/CellMap.h"
#include "engine/physics/Shapes.h"

namespace engine::physics {

// Uniform grid over world boxes. Static boxes are binned once and re-binned only when
// their cells change; moving boxes are re-binned every step into a grid that is cleared
// and refilled. Pairs are only ever looked for from the moving side, so static boxes
// overlapping each other cost nothing, and the work grows with nearby pairs.
class BroadPhase {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  // Boxes covering more cells than this skip the grid and are tested against everyone.
  static constexpr std::uint64_t kMaxCells = 4096;

  explicit BroadPhase(float cellSize = 4.0f);

  float CellSize() const { return cellSize_; }
  void SetCellSize(float meters);  // re-bins everything; throws unless finite and > 0

  // A proxy stands for one owner (a collider slot) and its finite world box.
  std::uint32_t Add(std::uint32_t owner, const Aabb& box, bool moving);
  void Update(std::uint32_t proxy, const Aabb& box, bool moving);
  void Remove(std::uint32_t proxy);
  std::size_t ProxyCount() const { return proxies_.size() - free_.size(); }

  // Owners of every two boxes that overlap, at least one of them moving, each pair once.
  void FindPairs(std::vector<std::pair<std::uint32_t, std::uint32_t>>& out);
  // Owners of every box overlapping `box`, each once.
  void Query(const Aabb& box, std::vector<std::uint32_t>& out);
  // Walks the cells along the ray nearest first; `test(owner)` gives the owner's hit
  // distance, if any. Returns the nearest hit's owner and distance.
  using RayTest = std::function<std::optional<float>(std::uint32_t owner)>;
  std::optional<std::pair<std::uint32_t, float>> Raycast(const glm::vec3& origin, const glm::vec3& unitDir,
                                                         float maxDistance, const RayTest& test);

 private:
  struct Range {
    glm::ivec3 lo{0}, hi{-1};
    bool operator==(const Range&) const = default;
    std::uint64_t Count() const;
  };
  enum class List : std::uint8_t { Free, Static, Moving, Oversized };
  struct Proxy {
    Aabb box;
    Range range;
    std::uint32_t owner = 0;
    std::uint32_t listIndex = 0;
    List list = List::Free;
    bool moving = false;
  };
  struct Node {
    std::uint32_t proxy;
    std::uint32_t next;
  };

  Range RangeOf(const Aabb& box) const;
  glm::ivec3 CellOf(const glm::vec3& p) const;
  static std::uint64_t Key(const glm::ivec3& c);
  std::vector<std::uint32_t>& ListFor(List l);
  void Link(std::uint32_t proxy);    // into its list (and the static grid)
  void Unlink(std::uint32_t proxy);  // out of both
  void Bin(std::uint32_t proxy);
  void Unbin(std::uint32_t proxy);
  void RebuildMovingGrid();
  std::uint32_t NextStamp();
  template <class F>
  void ForEachInCell(const glm::ivec3& cell, F&& f);
  template <class F>
  void ForEachInCellIndex(std::uint32_t cell, F&& f);

  void ResetCells();  // forgets every cell and bins the static boxes afresh
  std::uint32_t CellFor(std::uint64_t key);

  float cellSize_;
  float inverseCell_;
  std::vector<Proxy> proxies_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> statics_, movers_, oversized_;
  // One map of cells for both kinds: a cell lists its static members, and its moving
  // members when it was filled by the latest rebuild of the moving grid.
  CellMap cells_;
  std::vector<std::vector<std::uint32_t>> staticMembers_;
  std::vector<std::uint32_t> movingHeads_;
  std::vector<std::uint32_t> movingBuild_;  // the rebuild that last filled the cell
  std::vector<Node> movingNodes_;
  // Cells of each mover (in movers_ order, cells walked z, y, x) as of the latest rebuild,
  // so finding pairs need not hash them again.
  std::vector<std::uint32_t> moverCells_;
  std::uint32_t build_ = 0;
  std::size_t usedCells_ = 0;  // cells holding anything as of the latest rebuild
  bool movingDirty_ = true;
  std::vector<std::uint32_t> stamps_;
  std::uint32_t stamp_ = 0;
};

}  // namespace engine::physics
