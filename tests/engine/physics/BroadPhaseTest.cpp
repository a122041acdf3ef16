/*
 * Holds the grid of the broad phase against plain loops over the same boxes. Each test adds random
 * boxes to a BroadPhase and records them in a map keyed by owner, so both sides must go through
 * the same additions, moves and removals. Pairs and query results are put into a fixed order
 * before comparing, since the order in which the grid reports them does not matter, while
 * duplicates do.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Raycast3D.h"

namespace {

using engine::physics::Aabb;
using engine::physics::BroadPhase;

// The test's own record of one box. The proxy is what Add returned and is needed for Update and
// Remove; results name the owner instead, which is the map's key.
struct Item {
  Aabb box;
  bool moving;
  std::uint32_t proxy;
};

// A town-like mix: many small boxes, some large ones spanning many cells, and a few too
// large to bin at all.
class Town {
 public:
  explicit Town(unsigned seed) : rng_(seed) {}

  Aabb RandomBox() {
    std::uniform_real_distribution<float> pos(-60, 60), y(-2, 2), unit(0, 1);
    const float roll = unit(rng_);
    // A roll below 0.85 gives 0.2 to 6.2, one below 0.97 gives 20 to 60, and the rest give 300.
    // That is the full depth along z; the width along x is 0.3 to 1.3 times as much.
    const float size = roll < 0.85f ? 0.2f + 6 * unit(rng_) : roll < 0.97f ? 20 + 40 * unit(rng_) : 300.0f;
    const glm::vec3 c(pos(rng_), y(rng_), pos(rng_));
    const glm::vec3 half(size * (0.3f + unit(rng_)) * 0.5f, 0.5f + unit(rng_), size * 0.5f);
    return {c - half, c + half};
  }
  bool Coin() { return std::uniform_int_distribution<int>(0, 1)(rng_) == 1; }
  // An index from 0 to n - 1. n must be at least 1, as n - 1 wraps round for zero.
  std::uint32_t Pick(std::size_t n) {
    return static_cast<std::uint32_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_));
  }

 private:
  std::mt19937 rng_;
};

// The map runs in ascending owner order, so each pair comes out with the smaller owner first, the
// form GridPairs also produces. Two boxes that both stand still are left out even when they
// overlap.
std::set<std::pair<std::uint32_t, std::uint32_t>> BruteForcePairs(
    const std::map<std::uint32_t, Item>& items) {
  std::set<std::pair<std::uint32_t, std::uint32_t>> out;
  for (auto a = items.begin(); a != items.end(); ++a)
    for (auto b = std::next(a); b != items.end(); ++b)
      if ((a->second.moving || b->second.moving) && a->second.box.Overlaps(b->second.box))
        out.insert({a->first, b->first});
  return out;
}

std::set<std::pair<std::uint32_t, std::uint32_t>> GridPairs(BroadPhase& bp) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> raw;
  bp.FindPairs(raw);
  std::set<std::pair<std::uint32_t, std::uint32_t>> out;
  for (auto [a, b] : raw) {
    // Sorting the two owners first makes (3, 7) and (7, 3) the same entry, so a pair reported
    // again in either order fails the check below.
    const bool fresh = out.insert({std::min(a, b), std::max(a, b)}).second;
    EXPECT_TRUE(fresh) << "pair " << a << "," << b << " reported twice";
  }
  return out;
}

TEST(BroadPhase, FindsEachOverlappingPairWithAMovingSideExactlyOnce) {
  Town town(11);
  BroadPhase bp(4.0f);
  std::map<std::uint32_t, Item> items;
  for (std::uint32_t owner = 0; owner < 400; ++owner) {
    Item it{town.RandomBox(), town.Coin(), 0};
    it.proxy = bp.Add(owner, it.box, it.moving);
    items[owner] = it;
  }
  EXPECT_EQ(GridPairs(bp), BruteForcePairs(items));

  // Things move, stop, start moving, vanish and appear; then the cells change size.
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 150; ++k) {
      auto it = items.begin();
      std::advance(it, town.Pick(items.size()));
      it->second.box = town.RandomBox();
      // Flips every fifth pick, 30 in a round, so boxes change between moving and still in both
      // directions.
      if (k % 5 == 0) it->second.moving = !it->second.moving;
      bp.Update(it->second.proxy, it->second.box, it->second.moving);
    }
    // Twenty go and twenty come, which keeps the total at 400 each round.
    for (int k = 0; k < 20; ++k) {
      auto it = items.begin();
      std::advance(it, town.Pick(items.size()));
      bp.Remove(it->second.proxy);
      items.erase(it);
    }
    // Owners start at 1000, 1020 and 1040, clear of the first 400 and of each other. A repeated
    // owner would overwrite its map entry while the old proxy stayed in the grid.
    const auto first = static_cast<std::uint32_t>(1000 + 20 * round);
    for (std::uint32_t owner = first; owner < first + 20; ++owner) {
      Item it{town.RandomBox(), town.Coin(), 0};
      it.proxy = bp.Add(owner, it.box, it.moving);
      items[owner] = it;
    }
    EXPECT_EQ(GridPairs(bp), BruteForcePairs(items)) << "round " << round;
  }
  // The proxies are live at this point, so the new size must keep them all and still yield the
  // same pairs.
  bp.SetCellSize(2.5f);
  EXPECT_EQ(GridPairs(bp), BruteForcePairs(items));
  EXPECT_EQ(bp.ProxyCount(), items.size());
}

TEST(BroadPhase, QueriesFindEveryOverlappingBoxOnce) {
  Town town(5);
  BroadPhase bp(4.0f);
  std::map<std::uint32_t, Item> items;
  for (std::uint32_t owner = 0; owner < 300; ++owner) {
    Item it{town.RandomBox(), town.Coin(), 0};
    it.proxy = bp.Add(owner, it.box, it.moving);
    items[owner] = it;
  }
  for (int q = 0; q < 50; ++q) {
    const Aabb probe = town.RandomBox();
    std::vector<std::uint32_t> found;
    bp.Query(probe, found);
    // The expected list follows the map and is already ascending. Comparing sorted vectors rather
    // than sets makes a box found twice fail.
    std::sort(found.begin(), found.end());
    std::vector<std::uint32_t> expected;
    for (const auto& [owner, it] : items)
      if (it.box.Overlaps(probe)) expected.push_back(owner);
    EXPECT_EQ(found, expected) << "query " << q;
  }
}

TEST(BroadPhase, RaysFindTheNearestBoxAlongThem) {
  Town town(3);
  BroadPhase bp(4.0f);
  std::map<std::uint32_t, Item> items;
  for (std::uint32_t owner = 0; owner < 200; ++owner) {
    Item it{town.RandomBox(), town.Coin(), 0};
    // Boxes of the middle size reach at most 60 * 1.3 = 78 and stay; the 300 ones are 90 to 390
    // wide, so nearly all of them go.
    if (it.box.max.x - it.box.min.x > 100) continue;  // a town-wide box would shadow everything
    it.proxy = bp.Add(owner, it.box, it.moving);
    items[owner] = it;
  }
  // Used both by the grid's callback and by the plain loop, so a difference can only come from how
  // the grid walks its cells. A box the ray starts inside has a negative entry distance and counts
  // as no hit.
  auto enterDistance = [&](std::uint32_t owner, const glm::vec3& o,
                           const glm::vec3& d) -> std::optional<float> {
    float enter, exit;
    if (!engine::physics::RayAabb(items.at(owner).box, o, d, enter, exit) || enter < 0) return std::nullopt;
    return enter;
  };
  std::mt19937 rng(9);
  std::uniform_real_distribution<float> pos(-80, 80), dir(-1, 1);
  int hits = 0;
  for (int r = 0; r < 100; ++r) {
    const glm::vec3 o(pos(rng), 0.5f, pos(rng));
    // The small vertical share keeps rays nearly level, along the layer where the boxes lie.
    const glm::vec3 d = glm::normalize(glm::vec3(dir(rng), 0.1f * dir(rng), dir(rng)));
    // Odd rays are practically unlimited, even ones end at 40, so both the open walk and the
    // cut-off are covered.
    const float maxDistance = r % 2 ? 1e30f : 40.0f;
    const auto got =
        bp.Raycast(o, d, maxDistance, [&](std::uint32_t owner) { return enterDistance(owner, o, d); });
    std::optional<float> best;
    for (const auto& [owner, it] : items)
      if (auto t = enterDistance(owner, o, d); t && *t <= maxDistance && (!best || *t < *best)) best = t;
    ASSERT_EQ(got.has_value(), best.has_value()) << "ray " << r;
    if (got) {
      ++hits;
      // Only the distance is compared, not the owner, since two boxes may be entered at the same
      // distance.
      EXPECT_FLOAT_EQ(got->second, *best) << "ray " << r;
    }
  }
  // Guards against a run in which nearly all rays miss and the comparison proves little.
  EXPECT_GT(hits, 20);
}

TEST(BroadPhase, RejectsACellSizeThatIsNotAPositiveLength) {
  BroadPhase bp;
  EXPECT_THROW(bp.SetCellSize(0), std::invalid_argument);
  EXPECT_THROW(bp.SetCellSize(-1), std::invalid_argument);
  // NaN compares false with everything, so a plain test for zero or less would let it through.
  EXPECT_THROW(bp.SetCellSize(NAN), std::invalid_argument);
  // The refused calls leave the default size in place.
  EXPECT_FLOAT_EQ(bp.CellSize(), 4.0f);
}

}  // namespace
