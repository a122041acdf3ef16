/*
 * Bins boxes into a uniform grid so that pair, box and ray queries look mostly at nearby boxes.
 * Link puts a proxy in one of three lists: statics also enter the grid at once, movers enter it
 * when RebuildMovingGrid next runs, and oversized boxes stay out and are tested directly. A
 * changed range must go through Unlink and Link, which keep the lists and the dirty flag right;
 * readers of the grid rebuild it first if needed. Queries write shared stamps and grid data, so
 * two must not run at once on the same object.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>

#include "engine/physics/Raycast3D.h"

namespace engine::physics {
namespace {
constexpr int kCoordLimit = 1 << 20;  // 21 bits per axis in a packed key

bool LessOrEqual(const glm::ivec3& a, const glm::ivec3& b) {
  return a.x <= b.x && a.y <= b.y && a.z <= b.z;
}
}  // namespace

std::uint64_t BroadPhase::Range::Count() const {
  if (!LessOrEqual(lo, hi)) return 0;
  // Both ends count: lo (0,0,0) to hi (1,2,0) is 2 * 3 * 1 = 6 cells. Clamped coordinates span at
  // most 2^21 cells per axis, so even the largest product, 2^63, fits.
  const glm::ivec3 n = hi - lo + 1;
  return static_cast<std::uint64_t>(n.x) * static_cast<std::uint64_t>(n.y) * static_cast<std::uint64_t>(n.z);
}

BroadPhase::BroadPhase(float cellSize) : cellSize_(1.0f), inverseCell_(1.0f) {
  SetCellSize(cellSize);
}

void BroadPhase::SetCellSize(float meters) {
  // Checked before anything changes, so a throw leaves the current grid intact.
  if (!std::isfinite(meters) || meters <= 0.0f)
    throw std::invalid_argument("physics cell size must be a positive number of meters, got " +
                                std::to_string(meters));
  cellSize_ = meters;
  inverseCell_ = 1.0f / meters;
  // Every live proxy is re-binned with the new cells.
  std::vector<std::uint32_t> live;
  for (std::uint32_t p = 0; p < proxies_.size(); ++p)
    if (proxies_[p].list != List::Free) live.push_back(p);
  // Unlink needs the ranges still in old cells to find the statics; an x of 10 is cell 2 at 4 m
  // but cell 5 at 2 m.
  for (std::uint32_t p : live) Unlink(p);
  for (std::uint32_t p : live) {
    proxies_[p].range = RangeOf(proxies_[p].box);
    Link(p);
  }
  // Unbin leaves emptied cells in the map, so those keyed by the old size are dropped here.
  ResetCells();
}

void BroadPhase::ResetCells() {
  cells_.Clear();
  staticMembers_.clear();
  movingHeads_.clear();
  movingBuild_.clear();
  movingNodes_.clear();
  usedCells_ = 0;
  for (std::uint32_t p : statics_) Bin(p);
  movingDirty_ = true;
}

std::uint32_t BroadPhase::CellFor(std::uint64_t key) {
  const std::uint32_t cell = cells_.Insert(key);
  // A new key gets the next index, so the three per-cell arrays grow in step with the map. Build 0
  // marks a cell that no rebuild has filled.
  if (cell == staticMembers_.size()) {
    staticMembers_.emplace_back();
    movingHeads_.push_back(kNone);
    movingBuild_.push_back(0);
  }
  return cell;
}

namespace {
// floor(v * inverseCell), clamped to what a packed key can hold.
inline int CellCoord(float v, float inverseCell) {
  // With 4 m cells, 5 gives 1.25 and cell 1; -1 gives -0.25, truncates to 0 and steps down to -1;
  // -4 gives exactly -1 and stays. Clamping first also keeps the cast within int range.
  const float f =
      std::clamp(v * inverseCell, static_cast<float>(-kCoordLimit), static_cast<float>(kCoordLimit - 1));
  const int t = static_cast<int>(f);  // toward zero; one down for negative fractions
  return t - (f < static_cast<float>(t) ? 1 : 0);
}
}  // namespace

glm::ivec3 BroadPhase::CellOf(const glm::vec3& p) const {
  return {CellCoord(p.x, inverseCell_), CellCoord(p.y, inverseCell_), CellCoord(p.z, inverseCell_)};
}

BroadPhase::Range BroadPhase::RangeOf(const Aabb& box) const {
  Range r;
  for (int i = 0; i < 3; ++i) {
    r.lo[i] = CellCoord(box.min[i], inverseCell_);
    r.hi[i] = CellCoord(box.max[i], inverseCell_);
  }
  return r;
}

std::uint64_t BroadPhase::Key(const glm::ivec3& c) {
  // The offset makes coordinates non-negative: -1 becomes 1048575 and 0 becomes 1048576. Each fits
  // its 21 bits, so different cells get different keys.
  auto part = [](int v) { return static_cast<std::uint64_t>(v + kCoordLimit) & 0x1FFFFFu; };
  return part(c.x) | (part(c.y) << 21) | (part(c.z) << 42);
}

std::vector<std::uint32_t>& BroadPhase::ListFor(List l) {
  switch (l) {
    case List::Static:
      return statics_;
    case List::Moving:
      return movers_;
    case List::Oversized:
      return oversized_;
    case List::Free:
      break;
  }
  throw std::logic_error("a free proxy is in no list");
}

std::uint32_t BroadPhase::Add(std::uint32_t owner, const Aabb& box, bool moving) {
  std::uint32_t p;
  if (!free_.empty()) {
    p = free_.back();
    free_.pop_back();
  } else {
    p = static_cast<std::uint32_t>(proxies_.size());
    proxies_.emplace_back();
    stamps_.push_back(0);
  }
  Proxy& x = proxies_[p];
  x = Proxy{};
  x.owner = owner;
  x.box = box;
  x.moving = moving;
  x.range = RangeOf(box);
  Link(p);
  return p;
}

void BroadPhase::Update(std::uint32_t p, const Aabb& box, bool moving) {
  Proxy& x = proxies_[p];
  const Range range = RangeOf(box);
  x.box = box;
  // A move within the same cells needs only the new box, because the grid stores proxy indices,
  // not boxes.
  if (range == x.range && moving == x.moving) return;
  // Unlink must see the old range, or a static proxy would stay behind in its old cells.
  Unlink(p);
  x.range = range;
  x.moving = moving;
  Link(p);
}

void BroadPhase::Remove(std::uint32_t p) {
  Unlink(p);
  free_.push_back(p);
}

void BroadPhase::Link(std::uint32_t p) {
  Proxy& x = proxies_[p];
  // A range of 16 * 16 * 16 cells is exactly the limit and still uses the grid; 17 * 16 * 16 does
  // not.
  x.list = x.range.Count() > kMaxCells ? List::Oversized : (x.moving ? List::Moving : List::Static);
  auto& list = ListFor(x.list);
  x.listIndex = static_cast<std::uint32_t>(list.size());
  list.push_back(p);
  if (x.list == List::Static) Bin(p);
  if (x.list == List::Moving) movingDirty_ = true;
}

void BroadPhase::Unlink(std::uint32_t p) {
  Proxy& x = proxies_[p];
  if (x.list == List::Free) return;
  if (x.list == List::Static) Unbin(p);
  if (x.list == List::Moving) movingDirty_ = true;
  auto& list = ListFor(x.list);
  const std::uint32_t last = list.back();
  // The last entry fills the gap, and its stored index must follow, or its own later Unlink would
  // take out another proxy.
  list[x.listIndex] = last;
  proxies_[last].listIndex = x.listIndex;
  list.pop_back();
  x.list = List::Free;
}

void BroadPhase::Bin(std::uint32_t p) {
  const Range& r = proxies_[p].range;
  for (int z = r.lo.z; z <= r.hi.z; ++z)
    for (int y = r.lo.y; y <= r.hi.y; ++y)
      for (int x = r.lo.x; x <= r.hi.x; ++x) {
        staticMembers_[CellFor(Key({x, y, z}))].push_back(p);
      }
}

void BroadPhase::Unbin(std::uint32_t p) {
  const Range& r = proxies_[p].range;
  for (int z = r.lo.z; z <= r.hi.z; ++z)
    for (int y = r.lo.y; y <= r.hi.y; ++y)
      for (int x = r.lo.x; x <= r.hi.x; ++x) {
        const std::uint32_t cell = cells_.Find(Key({x, y, z}));
        if (cell == CellMap::kNone) continue;
        auto& members = staticMembers_[cell];
        auto it = std::find(members.begin(), members.end(), p);
        if (it == members.end()) continue;
        *it = members.back();
        members.pop_back();
      }
}

void BroadPhase::RebuildMovingGrid() {
  if (!movingDirty_) return;
  movingDirty_ = false;
  // Cells stay in the map once made; when most of them are stale (movers passed through
  // long ago) the map is rebuilt, so it stays the size of what is there now.
  if (cells_.Size() > 4 * usedCells_ + 4096) ResetCells();
  movingDirty_ = false;
  // Raising the build number empties every cell's mover chain at once. After a wrap, old numbers
  // could match again, so all are reset and 0 stays reserved for unfilled cells.
  if (++build_ == 0) {
    std::fill(movingBuild_.begin(), movingBuild_.end(), 0);
    build_ = 1;
  }
  movingNodes_.clear();
  moverCells_.clear();
  std::size_t fresh = 0;
  for (std::uint32_t p : movers_) {
    const Range& r = proxies_[p].range;
    for (int z = r.lo.z; z <= r.hi.z; ++z)
      for (int y = r.lo.y; y <= r.hi.y; ++y)
        for (int x = r.lo.x; x <= r.hi.x; ++x) {
          const std::uint32_t cell = CellFor(Key({x, y, z}));
          if (movingBuild_[cell] != build_) {
            movingBuild_[cell] = build_;
            movingHeads_[cell] = kNone;
            if (staticMembers_[cell].empty()) ++fresh;
          }
          // Each node goes to the front of its cell's chain and links to the former head.
          movingNodes_.push_back({p, movingHeads_[cell]});
          movingHeads_[cell] = static_cast<std::uint32_t>(movingNodes_.size() - 1);
          moverCells_.push_back(cell);
        }
  }
  std::size_t staticCells = 0;
  for (const auto& members : staticMembers_) staticCells += members.empty() ? 0 : 1;
  usedCells_ = staticCells + fresh;
}

template <class F>
void BroadPhase::ForEachInCellIndex(std::uint32_t cell, F&& f) {
  for (std::uint32_t p : staticMembers_[cell]) f(p);
  // A head left by an earlier build would index nodes that have since been replaced.
  if (movingBuild_[cell] != build_) return;
  for (std::uint32_t n = movingHeads_[cell]; n != kNone; n = movingNodes_[n].next) f(movingNodes_[n].proxy);
}

template <class F>
void BroadPhase::ForEachInCell(const glm::ivec3& c, F&& f) {
  const std::uint32_t cell = cells_.Find(Key(c));
  if (cell != CellMap::kNone) ForEachInCellIndex(cell, f);
}

void BroadPhase::FindPairs(std::vector<std::pair<std::uint32_t, std::uint32_t>>& out) {
  RebuildMovingGrid();
  auto emit = [&](std::uint32_t a, std::uint32_t b) {
    if (proxies_[a].box.Overlaps(proxies_[b].box)) out.emplace_back(proxies_[a].owner, proxies_[b].owner);
  };
  // The loops below must visit movers and cells in the same order as the rebuild, as this cursor
  // only counts up.
  std::size_t next = 0;  // into moverCells_
  for (std::uint32_t m : movers_) {
    const Proxy& pm = proxies_[m];
    const Range& r = pm.range;
    for (int z = r.lo.z; z <= r.hi.z; ++z)
      for (int y = r.lo.y; y <= r.hi.y; ++y)
        for (int x = r.lo.x; x <= r.hi.x; ++x) {
          const glm::ivec3 c(x, y, z);
          ForEachInCellIndex(moverCells_[next++], [&](std::uint32_t o) {
            // The first test also drops m itself. For the second, x ranges 0 to 2 and 1 to 3 share
            // cells 1 and 2, and the pair is taken in cell 1, the larger of the low ends.
            const Proxy& po = proxies_[o];
            // A mover pair is met from both sides; take it from the lower proxy only.
            if (po.list == List::Moving && o <= m) return;
            // Boxes sharing several cells meet in each: take the pair in the first one.
            if (glm::max(pm.range.lo, po.range.lo) != c) return;
            emit(m, o);
          });
        }
    for (std::uint32_t o : oversized_) emit(m, o);
  }
  for (std::size_t i = 0; i < oversized_.size(); ++i) {
    const std::uint32_t o = oversized_[i];
    // Movers have already met the oversized boxes above, which leaves the statics and the other
    // oversized ones. Two resting boxes are not paired.
    if (proxies_[o].moving)
      for (std::uint32_t s : statics_) emit(o, s);
    for (std::size_t j = i + 1; j < oversized_.size(); ++j) {
      const std::uint32_t q = oversized_[j];
      if (proxies_[o].moving || proxies_[q].moving) emit(o, q);
    }
  }
}

std::uint32_t BroadPhase::NextStamp() {
  // Zero is skipped because new slots carry it and would count as already visited.
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0);
    stamp_ = 1;
  }
  return stamp_;
}

void BroadPhase::Query(const Aabb& box, std::vector<std::uint32_t>& out) {
  const Range r = RangeOf(box);
  if (r.Count() > kMaxCells) {
    // One scan of the proxies replaces a walk over thousands of cells. Freed slots keep their old
    // box and must be skipped.
    for (const Proxy& p : proxies_)
      if (p.list != List::Free && p.box.Overlaps(box)) out.push_back(p.owner);
    return;
  }
  RebuildMovingGrid();
  const std::uint32_t stamp = NextStamp();
  for (int z = r.lo.z; z <= r.hi.z; ++z)
    for (int y = r.lo.y; y <= r.hi.y; ++y)
      for (int x = r.lo.x; x <= r.hi.x; ++x)
        ForEachInCell({x, y, z}, [&](std::uint32_t p) {
          if (stamps_[p] == stamp) return;
          stamps_[p] = stamp;
          if (proxies_[p].box.Overlaps(box)) out.push_back(proxies_[p].owner);
        });
  for (std::uint32_t p : oversized_)
    if (proxies_[p].box.Overlaps(box)) out.push_back(proxies_[p].owner);
}

std::optional<std::pair<std::uint32_t, float>> BroadPhase::Raycast(const glm::vec3& o, const glm::vec3& d,
                                                                   float maxDistance, const RayTest& test) {
  std::optional<std::pair<std::uint32_t, float>> best;
  auto offer = [&](std::uint32_t p) {
    float enter, exit;
    const Proxy& x = proxies_[p];
    // The cheap box test comes first, so the caller's test runs only for boxes the ray reaches
    // within range.
    if (!RayAabb(x.box, o, d, enter, exit) || exit < 0.0f || enter > maxDistance) return;
    const std::optional<float> t = test(x.owner);
    if (!t || *t > maxDistance) return;
    // Between equal distances the lower owner wins, whichever was offered first.
    if (!best || *t < best->second || (*t == best->second && x.owner < best->first)) best = {{x.owner, *t}};
  };
  // These are in no cell, so they are tested up front; a near hit here also ends the walk sooner.
  for (std::uint32_t p : oversized_) offer(p);

  // The region worth walking: the union of the binned boxes.
  bool any = false;
  Aabb world;
  for (const auto* list : {&statics_, &movers_})
    for (std::uint32_t p : *list) {
      if (!any) world = proxies_[p].box;
      world.Grow(proxies_[p].box);
      any = true;
    }
  float t0, t1;
  if (!any || !RayAabb(world, o, d, t0, t1)) return best;
  t0 = std::max(t0, 0.0f);
  t1 = std::min(t1, maxDistance);
  if (t0 > t1) return best;

  RebuildMovingGrid();
  const std::uint32_t stamp = NextStamp();
  const Range bounds = RangeOf(world);
  // Rounding can put the entry point just outside the bounds, hence the clamp.
  glm::ivec3 cell = glm::clamp(CellOf(o + d * t0), bounds.lo, bounds.hi);
  glm::ivec3 step(0);
  glm::vec3 tMax(std::numeric_limits<float>::infinity()), tDelta(std::numeric_limits<float>::infinity());
  // tMax is the ray distance to the next cell border on an axis, tDelta the distance between
  // borders. From x = 1 in 4 m cells, direction +1 gives 3 and then steps of 4, while direction -1
  // gives 1. An axis without motion stays infinite, so a moving axis is chosen before it.
  for (int i = 0; i < 3; ++i) {
    if (d[i] > 0.0f) {
      step[i] = 1;
      tMax[i] = (static_cast<float>(cell[i] + 1) * cellSize_ - o[i]) / d[i];
      tDelta[i] = cellSize_ / d[i];
    } else if (d[i] < 0.0f) {
      step[i] = -1;
      tMax[i] = (static_cast<float>(cell[i]) * cellSize_ - o[i]) / d[i];
      tDelta[i] = -cellSize_ / d[i];
    }
  }
  const glm::ivec3 span = bounds.hi - bounds.lo + 1;
  // Each step moves one cell along one axis and never turns back, so the sum of the spans bounds
  // the walk: 10, 4 and 1 allow 18 rounds.
  const long limit = static_cast<long>(span.x) + span.y + span.z + 3;
  for (long walked = 0; walked < limit; ++walked) {
    ForEachInCell(cell, [&](std::uint32_t p) {
      if (stamps_[p] == stamp) return;
      stamps_[p] = stamp;
      offer(p);
    });
    const float cellExit = std::min({tMax.x, tMax.y, tMax.z});
    // Everything that could be hit before leaving this cell has been tested.
    if ((best && best->second <= cellExit) || cellExit > t1) break;
    const int axis = tMax.x <= tMax.y ? (tMax.x <= tMax.z ? 0 : 2) : (tMax.y <= tMax.z ? 1 : 2);
    cell[axis] += step[axis];
    tMax[axis] += tDelta[axis];
    if (cell[axis] < bounds.lo[axis] || cell[axis] > bounds.hi[axis]) break;
  }
  return best;
}

}  // namespace engine::physics
