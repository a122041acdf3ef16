/*
 * Checks that obstacles change the mesh while the game runs and that agents respond to it. A
 * carving obstacle cuts its grown, turned shape out of the mesh, and gives the ground back when it
 * is switched off, moved or destroyed; one that does not carve leaves the mesh alone and is
 * steered around. Carving is not immediate: the tests either run frames, which handle a limited
 * number of tiles each, or call FlushObstacles() before they probe. Many tests compare the length
 * of a walk up the street with the same walk after a change.
 */
#include <string>
#include <vector>

#include "NavFixture.h"

namespace navtest {
namespace {

using engine::NavMeshAgent;
using engine::NavPath;
using engine::NavPathStatus;

// The street between blocks A and B runs north-south at x 5..10.
constexpr glm::vec3 kStreetSouth(7.5f, 0, -25);
constexpr glm::vec3 kStreetNorth(7.5f, 0, 25);
// Half the height of the 2 m tall obstacles placed here, so that they stand on the ground at y =
// 0.
constexpr glm::vec3 kStreetMiddle(7.5f, 1, 0);

// Hands the status back beside the length, because a partial path has a length too and would look
// like a short way.
float StreetPathLength(engine::NavMesh& nav, NavPathStatus& status) {
  NavPath path;
  status = nav.CalculatePath(kStreetSouth, kStreetNorth, path);
  return path.Length();
}

TEST_F(NavTest, CarvingObstacleClosesTheStreetAndSwitchingItOffReopensIt) {
  BuildTown();
  NavPathStatus status;
  const float open = StreetPathLength(nav, status);
  ASSERT_EQ(status, NavPathStatus::Complete);

  // Spans x from 4.5 to 10.5, so it reaches into the walls on both sides of the 5 m street and
  // leaves no gap.
  engine::NavMeshObstacle& barrier = Obstacle(kStreetMiddle, {6, 2, 1});
  // Read before any frame runs, so that the carving is sure to come after it.
  const std::uint64_t before = nav.version();
  Run(2);
  EXPECT_TRUE(nav.UpToDate());
  EXPECT_NE(nav.version(), before) << "carving rebuilt tiles";
  const float closed = StreetPathLength(nav, status);
  EXPECT_EQ(status, NavPathStatus::Complete) << "the way round block A is open";
  // The open way is 50 m straight. Round the west side of block A it is about 23.4 + 11 + 23.4 =
  // 58 m, which clears the limit of 55.
  EXPECT_GT(closed, open + 5.0f);
  EXPECT_FALSE(OnMesh({7.5f, 0, 0}, 0.3f));

  barrier.SetEnabled(false);
  Run(2);
  EXPECT_NEAR(StreetPathLength(nav, status), open, 0.1f);
  EXPECT_TRUE(OnMesh({7.5f, 0, 0}));
}

TEST_F(NavTest, ABlockerSwitchedOnAndOffAgainClosesAndOpensTheStreetEveryTime) {
  BuildTown();
  NavPathStatus status;
  const float open = StreetPathLength(nav, status);
  engine::NavMeshObstacle& barrier = Obstacle(kStreetMiddle, {6, 2, 1});
  Run(2);
  const float closed = StreetPathLength(nav, status);
  ASSERT_GT(closed, open + 5.0f);
  for (int round = 1; round <= 3; ++round) {
    barrier.SetEnabled(false);
    Run(2);
    // Measured against the first open length rather than the last round's, so that small leftovers
    // cannot add up unnoticed.
    EXPECT_NEAR(StreetPathLength(nav, status), open, 0.1f) << "round " << round;
    EXPECT_TRUE(OnMesh({7.5f, 0, 0})) << "round " << round;
    barrier.SetEnabled(true);
    Run(2);
    EXPECT_NEAR(StreetPathLength(nav, status), closed, 0.1f) << "round " << round;
    EXPECT_EQ(status, NavPathStatus::Complete) << "round " << round;
    EXPECT_FALSE(OnMesh({7.5f, 0, 0}, 0.3f)) << "round " << round;
  }
}

TEST_F(NavTest, AWideObstacleIsCarvedOverEveryTileItCovers) {
  BuildTown();
  std::vector<glm::vec3> along;
  for (float x = -22; x <= 22; x += 4) along.push_back({x, 0, 25});
  // Shows that the points were walkable before, without which the misses after carving would prove
  // nothing.
  for (const glm::vec3& p : along) ASSERT_TRUE(OnMesh(p, 0.2f)) << p.x;
  // Reaches from x = -25 to 25, 3 m past the outermost points at -22 and 22.
  Obstacle({0, 1, 25}, {50, 2, 1});
  nav.FlushObstacles();
  for (const glm::vec3& p : along) EXPECT_FALSE(OnMesh(p, 0.2f)) << p.x;
}

TEST_F(NavTest, DestroyingAnObstacleGivesItsGroundBack) {
  BuildTown();
  engine::NavMeshObstacle& barrier = Obstacle(kStreetMiddle, {6, 2, 1});
  Run(2);
  ASSERT_FALSE(OnMesh({7.5f, 0, 0}, 0.3f));
  // The reference to the obstacle must not be used after this. The count below shows that the mesh
  // has let go of it as well.
  engine.scene().Destroy(barrier.gameObject());
  Run(2);
  EXPECT_TRUE(OnMesh({7.5f, 0, 0}));
  EXPECT_EQ(nav.ObstacleCount(), 0u);
}

TEST_F(NavTest, ObstaclesAreGrownByTheAgentRadius) {
  BuildTown();
  Obstacle({-15, 1, -15}, {2, 2, 2});
  nav.FlushObstacles();
  EXPECT_FALSE(OnMesh({-15 + 1.3f, 0, -15}, 0.05f)) << "0.3 m outside the box is within an agent radius";
  // The box ends 1 m from its centre, so this point is 0.8 m outside and clear of the 0.5 m
  // margin.
  EXPECT_TRUE(OnMesh({-15 + 1.8f, 0, -15}, 0.05f));
}

TEST_F(NavTest, ManyObstaclesAtOnceAllGetCarved) {
  BuildTown();
  std::vector<glm::vec3> spots;
  // Eight columns of thirteen give 104 spots, all west of block A.
  for (float x = -27; x <= -9; x += 2.5f)
    for (float z = -27; z <= 27; z += 4.5f) spots.push_back({x, 0, z});
  ASSERT_GT(spots.size(), 64u) << "more than the tile cache takes in one go";
  for (const glm::vec3& p : spots) Obstacle(p + glm::vec3(0, 1, 0), {0.6f, 2, 0.6f});
  Run(1);
  EXPECT_FALSE(nav.UpToDate()) << "a frame rebuilds a bounded number of tiles";
  // The backlog carries over from frame to frame, and 31 frames in all must be enough to clear it.
  Run(30);
  EXPECT_TRUE(nav.UpToDate());
  for (const glm::vec3& p : spots) EXPECT_FALSE(OnMesh(p, 0.2f)) << p.x << "," << p.z;
}

TEST_F(NavTest, CarvingFollowsTheObstaclesTurn) {
  BuildTown();
  engine::NavMeshObstacle& bar = Obstacle({-15, 1, -18}, {8, 2, 0.5f}, 30.0f);
  nav.FlushObstacles();
  const glm::vec3 c(-15, 0, -18);
  // The bar's own axes in the world, taken from its transform so that the test follows the
  // engine's sense of rotation. Its half length is 4, so 3.5 along it is still inside.
  const glm::vec3 along = bar.transform().rotation() * glm::vec3(1, 0, 0);
  const glm::vec3 across = bar.transform().rotation() * glm::vec3(0, 0, 1);
  EXPECT_FALSE(OnMesh(c + along * 3.5f, 0.1f));
  EXPECT_FALSE(OnMesh(c - along * 3.5f, 0.1f));
  EXPECT_TRUE(OnMesh(c + across * 3.0f, 0.1f));
  // The mirror image of the bar is open ground.
  const glm::vec3 mirrored(along.x, 0, -along.z);
  // The mirrored line is 60 degrees from the bar, which puts this point 3.5 * sin 60 = 3 m away
  // from it. A carve turned the wrong way would cover it.
  EXPECT_TRUE(OnMesh(c + mirrored * 3.5f, 0.1f));
}

struct BarCase {
  float yawDegrees;
  bool closesStreet;
};

class BarInTheStreet : public NavTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarInTheStreet, ClosesTheStreetOnlyWhenLyingAcrossIt) {
  BuildTown();
  NavPathStatus status;
  const float open = StreetPathLength(nav, status);
  // Lying across, the bar spans x 4.5 to 10.5 and shuts the street. Turned by 90 degrees it takes
  // only x 7.3 to 7.7, leaving 2.3 m on either side, or about 1.3 m once the margins are taken
  // off.
  Obstacle(kStreetMiddle, {6, 2, 0.4f}, GetParam().yawDegrees);
  nav.FlushObstacles();
  const float now = StreetPathLength(nav, status);
  EXPECT_EQ(status, NavPathStatus::Complete);
  if (GetParam().closesStreet) {
    EXPECT_GT(now, open + 5.0f);
  } else {
    EXPECT_LT(now, open + 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Turns, BarInTheStreet,
                         ::testing::Values(BarCase{0, true}, BarCase{90, false}, BarCase{180, true}),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

TEST_F(NavTest, MovingACarvingObstacleCarvesItsNewPlace) {
  BuildTown();
  engine::NavMeshObstacle& box = Obstacle({-15, 1, -15}, {2, 2, 2});
  nav.FlushObstacles();
  ASSERT_FALSE(OnMesh({-15, 0, -15}, 0.1f));
  // Moves it 7 m, so that the old and the new hole do not overlap and can be probed apart.
  box.transform().SetPosition({-15, 1, -22});
  Run(2);
  EXPECT_TRUE(OnMesh({-15, 0, -15}));
  EXPECT_FALSE(OnMesh({-15, 0, -22}, 0.1f));
}

TEST_F(NavTest, WalkingAgentPlansAroundAStreetThatCloses) {
  BuildTown();
  NavMeshAgent& agent = Agent(kStreetSouth);
  ASSERT_TRUE(agent.SetDestination(kStreetNorth));
  // Lets the agent get well into its walk first, so the street closes on a path already in use and
  // 12 m ahead.
  ASSERT_TRUE(RunUntil(5 * 60, [&] { return agent.transform().position().z > -12.0f; }));
  Obstacle(kStreetMiddle, {6, 2, 1});
  const Footprint barrier{{7.5f, 0.0f}, {3.0f, 0.5f}};
  const bool arrived = RunUntil(40 * 60, [&] {
    EXPECT_FALSE(barrier.Contains(agent.transform().position(), 0.3f)) << "walked into the barrier";
    return !agent.hasPath();
  });
  EXPECT_TRUE(arrived);
  EXPECT_LT(Flat(agent.transform().position(), kStreetNorth), 0.2f) << "got there the long way";
}

TEST_F(NavTest, AgentStoppedShortByABarrierWalksOnWhenItOpens) {
  BuildTown();
  // Every way north is shut: the street, west of block A and east of block B.
  Obstacle(kStreetMiddle, {6, 2, 1});
  // Runs from x = -30.5, past the slab's edge, to -4.5, inside block A. The next one covers 20 to
  // 31, from the wall of block B past the east edge.
  Obstacle({-17.5f, 1, 0}, {26, 2, 1});
  Obstacle({25.5f, 1, 0}, {11, 2, 1});
  nav.FlushObstacles();
  NavMeshAgent& agent = Agent(kStreetSouth);
  ASSERT_TRUE(agent.SetDestination(kStreetNorth));
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
  Run(10 * 60);
  EXPECT_LT(agent.transform().position().z, 0.0f) << "waits at the barrier";

  for (engine::NavMeshObstacle* o : engine.scene().FindObjectsOfType<engine::NavMeshObstacle>())
    o->SetEnabled(false);
  // No new destination is given: the agent has to keep the old one while it waits and plan again
  // by itself.
  ASSERT_TRUE(RunUntil(20 * 60, [&] { return !agent.hasPath(); }));
  EXPECT_LT(Flat(agent.transform().position(), kStreetNorth), 0.2f);
}

TEST_F(NavTest, AgentsSteerAroundANonCarvingObstacle) {
  BuildTown();
  engine::NavMeshObstacle& post = Obstacle({-15, 1, -18}, {1.5f, 2, 1.5f});
  // Obstacle() turns carving on, so it is switched off here before a frame can cut the mesh.
  post.carve = false;
  Run(1);
  EXPECT_TRUE(OnMesh({-15, 0, -18})) << "the mesh is left alone";
  NavMeshAgent& agent = Agent({-25, 0, -18});
  // The straight line passes through the centre of the post. The mesh has no hole there, so
  // keeping clear is up to the steering alone.
  ASSERT_TRUE(agent.SetDestination({-5, 0, -18}));
  const Footprint footprint{{-15.0f, -18.0f}, {0.75f, 0.75f}};
  ASSERT_TRUE(RunUntil(15 * 60, [&] {
    EXPECT_FALSE(footprint.Contains(agent.transform().position(), 0.2f)) << "walked into the post";
    return !agent.hasPath();
  }));
}

}  // namespace
}  // namespace navtest
