/*
 * Checks the mesh's queries without any agents: path search, reachability, raycasts, sliding moves
 * and random points. Each test builds a small world and compares the answer with footprints known
 * from its boxes, so a path must go round a building rather than through it. A search ends as
 * Complete, as Partial when it can only get near the target, or as Invalid with no corners when an
 * end is off the mesh. Reachability is asked in two ways and held against the path search.
 */
#include <random>
#include <string>

#include "NavFixture.h"

namespace navtest {
namespace {

using engine::NavPath;
using engine::NavPathStatus;

// Checks the legs between neighbouring corners, as clear corners alone could still be joined
// through the building. A path with fewer than two corners passes unchecked, so callers look at
// the status first. Callers grow the footprint by 0.3, less than the margin the mesh keeps.
void ExpectClearOf(const NavPath& path, const Footprint& f, float grow) {
  for (std::size_t i = 1; i < path.corners.size(); ++i)
    EXPECT_FALSE(f.Crosses(path.corners[i - 1], path.corners[i], grow))
        << "leg " << i << " from (" << path.corners[i - 1].x << "," << path.corners[i - 1].z << ") to ("
        << path.corners[i].x << "," << path.corners[i].z << ") cuts the footprint";
}

struct TurnedBlock {
  float yawDegrees;
};

class PathsAroundBuildings : public NavTest, public ::testing::WithParamInterface<TurnedBlock> {};

TEST_P(PathsAroundBuildings, GoAroundTheFootprintWithoutCuttingIt) {
  const Footprint block{{0.0f, 0.0f}, {6.0f, 2.5f}, GetParam().yawDegrees};
  Box(true, {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
  Building(block, 8.0f);
  ASSERT_TRUE(nav.Build());

  // All three lines pass through the origin, where the block is centred, so the straight way is
  // barred whatever the turn.
  for (const auto& [from, to] : {std::pair{glm::vec3(-10, 0, 0), glm::vec3(10, 0, 0)},
                                 std::pair{glm::vec3(0, 0, -10), glm::vec3(0, 0, 10)},
                                 std::pair{glm::vec3(-8, 0, -8), glm::vec3(8, 0, 8)}}) {
    NavPath path;
    ASSERT_EQ(nav.CalculatePath(from, to, path), NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cut the block";
    EXPECT_NEAR(Flat(path.corners.front(), from), 0.0f, 0.05f);
    EXPECT_NEAR(Flat(path.corners.back(), to), 0.0f, 0.05f);
    ExpectClearOf(path, block, 0.3f);
    EXPECT_GT(path.Length(), glm::distance(from, to));
  }
}

INSTANTIATE_TEST_SUITE_P(Turns, PathsAroundBuildings,
                         ::testing::Values(TurnedBlock{0}, TurnedBlock{30}, TurnedBlock{-55}),
                         [](const auto& p) { return "yaw" + std::to_string(p.index); });

TEST_F(NavTest, PathsBetweenStreetsFollowTheStreetBetweenBlocks) {
  BuildTown();
  NavPath path;
  ASSERT_EQ(nav.CalculatePath({7.5f, 0, -25}, {7.5f, 0, 25}, path), NavPathStatus::Complete);
  EXPECT_NEAR(path.Length(), 50.0f, 0.5f) << "the street between A and B runs straight";
  ExpectClearOf(path, kBlockA, 0.3f);
  ExpectClearOf(path, kBlockB, 0.3f);
}

TEST_F(NavTest, TargetInsideABuildingNeverEndsInside) {
  BuildTown();
  for (const glm::vec3& inside : {glm::vec3(0, 0, 0), glm::vec3(-4, 0, 1), glm::vec3(4.5f, 0, -4.5f)}) {
    NavPath path;
    const NavPathStatus status = nav.CalculatePath({-15, 0, -15}, inside, path);
    // Both outcomes are accepted: no path at all, or one that ends at a point outside the walls.
    if (status == NavPathStatus::Invalid) {
      EXPECT_TRUE(path.corners.empty());
      continue;
    }
    ASSERT_FALSE(path.corners.empty());
    EXPECT_FALSE(kBlockA.Contains(path.corners.back(), 0.4f))
        << "path to (" << inside.x << "," << inside.z << ") ends inside the block";
  }
}

TEST_F(NavTest, AnIslandNothingLeadsToGivesAPartialPathOnTheMainGround) {
  BuildTown();
  NavPath path;
  // The island starts at x = 42 and the slab ends at 30, so the best end is near the slab's edge,
  // less the margin.
  ASSERT_EQ(nav.CalculatePath({-10, 0, -10}, kIsland, path), NavPathStatus::Partial);
  ASSERT_FALSE(path.corners.empty());
  EXPECT_LT(path.corners.back().x, 30.0f) << "it stops at the edge of the ground";
  EXPECT_GT(path.corners.back().x, 25.0f) << "as near the island as the ground goes";
  EXPECT_FALSE(nav.IsReachable({-10, 0, -10}, kIsland));
  EXPECT_TRUE(nav.IsReachable({-10, 0, -10}, {25, 0, 25}));
}

TEST_F(NavTest, PathsBetweenPointsOffTheMeshAreInvalid) {
  BuildTown();
  NavPath path;
  // A leftover corner, to show that a failed search does not hand back an old path.
  path.corners.push_back({1, 2, 3});
  EXPECT_EQ(nav.CalculatePath({-10, 0, -10}, {200, 0, 200}, path), NavPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty()) << "a reused path object is cleared";
  // Now the start is the bad end, 20 m above the roof of block A.
  EXPECT_EQ(nav.CalculatePath({0, 30, 0}, {-10, 0, -10}, path), NavPathStatus::Invalid);
}

TEST_F(NavTest, FloodReachabilityAgreesWithPathSearchEverywhere) {
  BuildTown();
  const glm::vec3 origin(0, 0, 8);
  // Flooded once and then asked for the whole grid, while the other two answers are worked out
  // anew for each point.
  const engine::NavReachability reach = nav.ReachableFrom(origin);
  ASSERT_TRUE(reach.originOnMesh());
  int reachable = 0, unreachable = 0;
  for (float x = -34; x <= 50; x += 3.1f)
    for (float z = -34; z <= 34; z += 3.1f) {
      const glm::vec3 p(x, 0, z);
      NavPath path;
      const bool complete = nav.CalculatePath(origin, p, path) == NavPathStatus::Complete;
      EXPECT_EQ(reach.Contains(p), complete) << "at " << x << "," << z;
      EXPECT_EQ(nav.IsReachable(origin, p), complete) << "at " << x << "," << z;
      (complete ? reachable : unreachable) += 1;
    }
  // Guards against a grid that lies all on one side, where the comparison would pass without
  // testing much.
  EXPECT_GT(reachable, 100);
  EXPECT_GT(unreachable, 20) << "the grid covers buildings, the island and the void";
}

TEST_F(NavTest, RaycastStopsAtTheFirstWall) {
  BuildTown();
  engine::NavHit hit;
  // True means that a wall was met, and the hit is where the ray stopped. A clear ray returns
  // false and puts its end into the hit, as the second ray shows.
  EXPECT_TRUE(nav.Raycast({-15, 0, 0}, {15, 0, 0}, hit));
  EXPECT_NEAR(hit.position.x, -5.7f, 0.3f) << "the ground ends an agent radius before block A";
  // The normal points back toward where the ray came from, here along -x.
  EXPECT_NEAR(hit.normal.x, -1.0f, 0.05f);
  // At z = -25 the ray passes south of both blocks, since the longer one ends at z = -20.
  EXPECT_FALSE(nav.Raycast({-15, 0, -25}, {15, 0, -25}, hit));
  EXPECT_NEAR(hit.position.x, 15.0f, 1e-3f);
}

TEST_F(NavTest, MoveAlongSurfaceSlidesAlongWalls) {
  BuildTown();
  // The move heads 6 m east and 3 m north into the west wall of block A. The eastward part ends at
  // the mesh's edge, near x = -5.5, and the northward part goes on.
  const glm::vec3 end = nav.MoveAlongSurface({-8, 0, -2}, {-2, 0, 1});
  EXPECT_NEAR(end.x, -5.7f, 0.3f);
  EXPECT_GT(end.z, -2.0f) << "the sideways part of the move survives";
  EXPECT_TRUE(OnMesh(end));
}

TEST_F(NavTest, RandomPointsInABoxLieOnTheMeshInsideTheBox) {
  BuildTown();
  // Covers x and z from -9 to 3, so a good part of the box lies inside block A and points drawn
  // without regard to the mesh would often land there.
  const glm::vec3 center(-3, 0, -3), half(6, 1, 6);
  for (int i = 0; i < 50; ++i) {
    glm::vec3 p;
    ASSERT_TRUE(nav.RandomPointInBox(center, half, p));
    EXPECT_LE(std::abs(p.x - center.x), half.x);
    EXPECT_LE(std::abs(p.z - center.z), half.z);
    EXPECT_TRUE(OnMesh(p));
    EXPECT_FALSE(kBlockA.Contains(p, 0.45f));
  }
}

}  // namespace
}  // namespace navtest
