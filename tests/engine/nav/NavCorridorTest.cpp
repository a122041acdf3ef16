/*
 * Puts Corridor and Detour's dtPathCorridor through the same calls on the same mesh and demands
 * bit-identical positions, targets and polygon paths. The fixture bakes a grid of blocks and
 * prepares the reference; the tests then mirror each call on both and compare with ExpectSame. One
 * test walks random routes with shortcuts and sideways pushes, the other repairs shortened and
 * broken paths. Each call builds on the state left by the one before, so a call made on one side
 * only, or in another order, would upset all later comparisons.
 */
#include <DetourPathCorridor.h>

#include <cstring>
#include <random>
#include <vector>

#include "NavFixture.h"
#include "engine/nav/internal/Corridor.h"
#include "engine/nav/internal/NavWorld.h"
#include "engine/nav/internal/Vec.h"

namespace navtest {
namespace {

using engine::nav::Corridor;
using engine::nav::Ptr;
using engine::nav::Vec;

// Our corridor must walk exactly as Detour's does: the crowd's behaviour was tuned on it.
class CorridorTest : public NavTest {
 protected:
  // A denser town than the fixture's: a grid of blocks, so paths turn often and cross
  // many polygons and tiles.
  void SetUp() override {
    Box(true, {0.0f, -0.5f, 0.0f}, {80.0f, 1.0f, 80.0f});
    for (int x = -3; x <= 3; ++x)
      for (int z = -3; z <= 3; ++z)
        if ((x + z) % 3 != 0)
          Building({{x * 11.0f, z * 11.0f}, {3.0f + static_cast<float>((x + 3) % 3), 3.5f}, x * 7.0f}, 5.0f);
    ASSERT_TRUE(nav.Build());
    world = &nav.world();
    // Detour allocates its path buffer here, so this has to come before any reset. Using our own
    // limit gives both corridors the same capacity.
    reference.init(Corridor::kMaxPolys);
  }

  bool Nearest(const glm::vec3& p, dtPolyRef& ref, glm::vec3& at) const {
    return world->FindNearest(p, world->SearchExtents(), ref, at);
  }

  static void ExpectSame(const dtPathCorridor& d, const Corridor& c, const char* when) {
    SCOPED_TRACE(when);
    // The lengths must agree before the paths are compared, since memcmp reads that many entries
    // from both.
    ASSERT_EQ(d.getPathCount(), c.size());
    EXPECT_EQ(0, std::memcmp(d.getPath(), c.path(), sizeof(dtPolyRef) * static_cast<std::size_t>(c.size())));
    // Comparing bytes allows no tolerance: even a difference in the last bit of a float counts.
    EXPECT_EQ(0, std::memcmp(d.getPos(), Ptr(c.pos()), sizeof(float) * 3));
    EXPECT_EQ(0, std::memcmp(d.getTarget(), Ptr(c.target()), sizeof(float) * 3));
  }

  engine::nav::NavWorld* world = nullptr;
  dtPathCorridor reference;
};

TEST_F(CorridorTest, WalksCornersShortcutsAndRepairsExactlyAsDetoursCorridor) {
  // The fixed seed repeats the same walks on each run, so a mismatch can be reproduced.
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> coord(-38.0f, 38.0f), unit(0.0f, 1.0f);
  dtNavMeshQuery& q = *world->query();
  const dtQueryFilter& f = *world->filter();
  int walks = 0, steps = 0, offCorridor = 0, shortcuts = 0;
  std::vector<dtPolyRef> path;
  while (walks < 40) {
    dtPolyRef from = 0, via = 0, to = 0;
    glm::vec3 a(0.0f), w(0.0f), b(0.0f);
    if (!Nearest({coord(rng), 0.0f, coord(rng)}, from, a) ||
        !Nearest({coord(rng), 0.0f, coord(rng)}, via, w) || !Nearest({coord(rng), 0.0f, coord(rng)}, to, b))
      continue;
    // By way of a third point: a roundabout corridor, which looking ahead can cut short.
    std::vector<dtPolyRef> rest;
    // The first leg must be Complete so that it ends in the polygon of the middle point; the
    // second may be partial. Its front is read last, after Invalid has been ruled out.
    if (world->FindPath(from, a, via, w, path) != engine::NavPathStatus::Complete ||
        world->FindPath(via, w, to, b, rest) == engine::NavPathStatus::Invalid || rest.front() != path.back())
      continue;
    // The second leg begins with the polygon the first one ends in, so that one is skipped: 1, 2,
    // 3 and 3, 4 join to 1, 2, 3, 4.
    path.insert(path.end(), rest.begin() + 1, rest.end());
    ++walks;
    Corridor ours;
    reference.reset(from, Ptr(a));
    ours.Reset(from, a);
    ExpectSame(reference, ours, "reset");
    // Some walks carry a polygon twice, which a merged plan can leave behind.
    if (walks % 5 == 0 && path.size() > 2) path.push_back(path.front());
    reference.setCorridor(Ptr(b), path.data(), static_cast<int>(path.size()));
    ours.Set(b, path.data(), static_cast<int>(path.size()));
    ExpectSame(reference, ours, "set");
    for (int i = 0; i < 400; ++i) {
      float dv[12], cv[12];
      unsigned char df[4], cf[4];
      dtPolyRef dp[4], cp[4];
      const int dn = reference.findCorners(dv, df, dp, 4, &q, &f);
      const int cn = ours.FindCorners(cv, cf, cp, 4, q);
      ASSERT_EQ(dn, cn);
      if (cn == 0) break;
      EXPECT_EQ(0, std::memcmp(dv, cv, sizeof(float) * 3 * static_cast<std::size_t>(cn)));
      EXPECT_EQ(0, std::memcmp(df, cf, static_cast<std::size_t>(cn)));
      EXPECT_EQ(0, std::memcmp(dp, cp, sizeof(dtPolyRef) * static_cast<std::size_t>(cn)));
      if (i % 4 == 0) {
        const int before = ours.size();
        // Aims at the second corner if there is one, else at the only one: cn = 3 gives float
        // offset 3, and cn = 1 gives 0.
        reference.optimizePathVisibility(&dv[std::min(1, cn - 1) * 3], 15.0f, &q, &f);
        ours.OptimiseVisibility(Vec(&cv[std::min(1, cn - 1) * 3]), 15.0f, q, f);
        shortcuts += ours.size() != before;
        ExpectSame(reference, ours, "shortcut");
      }
      // Toward the corner, by a small step or a long one, now and then pushed off to a side.
      glm::vec3 dir = Vec(cv) - ours.pos();
      dir.y = 0.0f;
      const float len = glm::length(dir);
      if (len < 1e-4f) break;
      const float stride = unit(rng) < 0.8f ? 0.07f : 1.5f * unit(rng);
      // The step is capped at the distance to the corner, so even a long stride does not overshoot
      // it.
      glm::vec3 next = ours.pos() + dir * (std::min(stride, len) / len);
      if (unit(rng) < 0.1f) {
        // The vector is dir turned by a right angle and has the same length len, so dividing by
        // len leaves a push of at most 1 m to either side.
        next += glm::vec3(dir.z, 0.0f, -dir.x) * (unit(rng) - 0.5f) * (2.0f / len);
        ++offCorridor;
      }
      ASSERT_EQ(reference.movePosition(Ptr(next), &q, &f), ours.Move(next, q, f));
      ++steps;
      ExpectSame(reference, ours, "move");
      // A fatal failure inside ExpectSame only leaves that helper, so the test has to stop itself
      // here; otherwise one mismatch would be reported again at each later step.
      if (::testing::Test::HasFailure()) return;
    }
  }
  // The routes are random, so these minimums make sure that enough steps, pushes and shortcuts
  // really took place for the comparison to mean something.
  EXPECT_GT(steps, 2000);
  EXPECT_GT(offCorridor, 100);
  EXPECT_GT(shortcuts, 4);
}

TEST_F(CorridorTest, ARebuiltStartAndCutShortPathsAreRepairedAsDetourRepairsThem) {
  dtNavMeshQuery& q = *world->query();
  const dtQueryFilter& f = *world->filter();
  dtPolyRef from = 0, to = 0, other = 0;
  glm::vec3 a(0.0f), b(0.0f), c(0.0f);
  ASSERT_TRUE(Nearest({-36.0f, 0.0f, -36.0f}, from, a));
  ASSERT_TRUE(Nearest({36.0f, 0.0f, 36.0f}, to, b));
  ASSERT_TRUE(Nearest({0.0f, 0.0f, -36.0f}, other, c));
  std::vector<dtPolyRef> full;
  ASSERT_NE(world->FindPath(from, a, to, b, full), engine::NavPathStatus::Invalid);
  ASSERT_GT(full.size(), 4u);
  // The whole path, the first two polygons, just the first, and one with a polygon that is
  // no longer valid partway along or at the start.
  std::vector<std::vector<dtPolyRef>> paths{full, {full[0], full[1]}, {full[0]}};
  std::vector<dtPolyRef> broken = full;
  broken[broken.size() / 2] = 0;
  paths.push_back(broken);
  paths.push_back(std::vector<dtPolyRef>{0, full[1], full[2]});
  for (std::size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<dtPolyRef>& p = paths[i];
    Corridor ours;
    reference.reset(from, Ptr(a));
    ours.Reset(from, a);
    reference.setCorridor(Ptr(b), p.data(), static_cast<int>(p.size()));
    ours.Set(b, p.data(), static_cast<int>(p.size()));
    // The fallback point c lies on another polygon, far from the path's start, so a corridor that
    // falls back at the wrong moment ends up visibly elsewhere.
    reference.trimInvalidPath(other, Ptr(c), &q, &f);
    ours.TrimInvalid(other, c, q, f);
    ExpectSame(reference, ours, "trim");
    // Detour puts a zero reference behind the new first polygon here, so the move and the second
    // trim below also have to cope with a gap in the path.
    reference.fixPathStart(other, Ptr(c));
    ours.FixStart(other, c);
    ExpectSame(reference, ours, "fix start");
    const glm::vec3 step = c + glm::vec3(0.05f, 0.0f, 0.05f);
    EXPECT_EQ(reference.movePosition(Ptr(step), &q, &f), ours.Move(step, q, f));
    ExpectSame(reference, ours, "move after the fix");
    reference.trimInvalidPath(other, Ptr(c), &q, &f);
    ours.TrimInvalid(other, c, q, f);
    ExpectSame(reference, ours, "trim after the fix");
  }
}

}  // namespace
}  // namespace navtest
