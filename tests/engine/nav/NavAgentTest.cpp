/*
 * Walks navigation agents through a simulated level frame by frame and checks where they stop, how
 * fast they move and turn, and how they treat walls and each other. A typical test builds a level,
 * places agents, gives them a destination and then steps the simulation, with Run for a fixed
 * number of frames or RunUntil for a condition with a limit. The RunUntil callbacks often double
 * as probes: they record extremes such as the closest approach or the top speed, which are
 * asserted once the loop has ended. Some tests deliberately run no frame between two calls, to
 * show that the first takes effect at once.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "NavFixture.h"

namespace navtest {
namespace {

using engine::NavMeshAgent;
using engine::NavPath;
using engine::NavPathStatus;

struct ArrivalCase {
  float stoppingDistance;
  bool autoBraking;
};

// Without braking an agent reaches the end at full speed and coasts to a stop past it.
float Coasting(const ArrivalCase& c, const NavMeshAgent& a) {
  // Braking from speed v at a constant deceleration a takes v * v / (2 * a) metres: 4 m/s at 8
  // m/s² would need 16 / 16 = 1 m. The arrival checks widen their tolerance by this much.
  return c.autoBraking ? 0.0f : a.speed * a.speed / (2.0f * a.acceleration);
}

class Arrival : public NavTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(Arrival, AgentWalksAroundTheBlockAndStopsWithinStoppingDistance) {
  BuildTown();
  const ArrivalCase c = GetParam();
  NavMeshAgent& agent = Agent({-10, 0, 0});
  agent.stoppingDistance = c.stoppingDistance;
  agent.autoBraking = c.autoBraking;
  const glm::vec3 goal(10 - 2.5f, 0, 0);  // in the street on the far side of block A
  ASSERT_TRUE(agent.SetDestination(goal));
  EXPECT_TRUE(agent.hasPath());
  EXPECT_FALSE(agent.pathPending());
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
  // The straight line from x = -10 to x = 7.5 is 17.5 m long and runs through the block, so a path
  // that goes around must be longer.
  EXPECT_GT(agent.remainingDistance(), 17.5f);

  float fastest = 0.0f;
  const bool stopped = RunUntil(20 * 60, [&] {
    const glm::vec3 p = agent.transform().position();
    EXPECT_FALSE(kBlockA.Contains(p, 0.3f)) << "walked into the block at " << p.x << "," << p.z;
    fastest = std::max(fastest, glm::length(agent.velocity()));
    // Being slow is not enough on its own, as an agent that has hardly set off is slow too, so
    // nearness to the goal is required as well.
    return Flat(p, goal) <= c.stoppingDistance + 0.1f + Coasting(c, agent) &&
           glm::length(agent.velocity()) < 0.02f;
  });
  ASSERT_TRUE(stopped) << "still " << Flat(agent.transform().position(), goal) << " m away";
  // Half a second or so more shows that the agent really rests there; the position is then read
  // afresh for the final bounds.
  Run(30);
  const glm::vec3 p = agent.transform().position();
  EXPECT_LE(Flat(p, goal), c.stoppingDistance + 0.1f + Coasting(c, agent));
  // With a stopping distance of 1.5 the agent has to rest between 1.4 and 1.6 m from the goal.
  // With 0 the lower bound is -0.1 and holds by itself. An agent that does not brake may coast
  // closer, so it is left out.
  if (c.autoBraking) {
    EXPECT_GE(Flat(p, goal), c.stoppingDistance - 0.1f) << "it does not press on past the stopping distance";
  }
  EXPECT_NEAR(p.y, 0.0f, 0.05f) << "stands on the ground surface";
  EXPECT_LE(fastest, agent.speed + 1e-3f);
  EXPECT_GT(fastest, agent.speed * 0.9f);
  if (c.autoBraking) {
    EXPECT_LE(agent.remainingDistance(), c.stoppingDistance + 0.1f);
  }
  // An agent with a stopping distance may stand still and yet hold its path, which the follower
  // test further down waits for, so a dropped path is demanded only at zero.
  if (c.stoppingDistance == 0.0f) {
    EXPECT_FALSE(agent.hasPath()) << "a finished path is dropped";
  }
}

INSTANTIATE_TEST_SUITE_P(Stops, Arrival,
                         ::testing::Values(ArrivalCase{0.0f, true}, ArrivalCase{1.5f, true},
                                           ArrivalCase{0.0f, false}),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

TEST_F(NavTest, AgentSpeedsUpWithinItsAccelerationAndTurnsAtItsAngularSpeed) {
  BuildTown();
  NavMeshAgent& agent = Agent({-20, 0, -25});
  agent.acceleration = 4.0f;
  // The half turn ahead takes at least two seconds at this rate, and the frames run below have to
  // cover that before the final check of the facing direction.
  agent.angularSpeed = 90.0f;
  ASSERT_TRUE(agent.SetDestination({-20, 0, 0}));  // north; it starts facing north too
  agent.transform().SetEulerAngles({0, 180, 0});   // ... but turned to face south
  Run(1);
  float lastYaw = agent.transform().eulerAngles().y;
  float lastSpeed = glm::length(agent.velocity());
  for (int i = 0; i < 150; ++i) {
    Run(1);
    const float speed = glm::length(agent.velocity());
    EXPECT_LE(speed - lastSpeed, 4.0f * kDt + 1e-3f);
    const float yaw = agent.transform().eulerAngles().y;
    // The remainder folds the difference into -180 to 180 degrees, so a step across the wrap
    // counts as small: from 359 to 1 the raw difference is -358, which becomes 2.
    EXPECT_LE(std::abs(std::remainder(yaw - lastYaw, 360.0f)), 90.0f * kDt + 0.01f);
    lastSpeed = speed;
    lastYaw = yaw;
  }
  const glm::vec3 f = agent.transform().forward();
  EXPECT_GT(f.z, 0.99f) << "ends up facing where it walks";
}

struct MoveCase {
  const char* what;
  glm::vec3 step;  // per frame
};

class MoveOnMesh : public NavTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveOnMesh, MoveNeverLeavesTheMeshAndStopsAtTheWall) {
  BuildTown();
  NavMeshAgent& agent = Agent({-8, 0, 0});
  const glm::vec3 step = GetParam().step;
  // 120 steps of 0.1 m would carry the agent from x = -8 to x = 4, deep into the block, if nothing
  // held it back.
  for (int i = 0; i < 120; ++i) {
    agent.Move(step);
    // The position is read before the next frame runs, so Move itself has to keep the agent on the
    // mesh; a correction made later by the simulation would come too late for these checks.
    const glm::vec3 p = agent.transform().position();
    ASSERT_TRUE(OnMesh(p)) << GetParam().what << " left the mesh at " << p.x << "," << p.z;
    ASSERT_FALSE(kBlockA.Contains(p, 0.45f)) << GetParam().what;
    Run(1);
  }
  const glm::vec3 p = agent.transform().position();
  // The baked edge keeps an agent radius from the wall, give or take a voxel and the
  // outline's simplification.
  EXPECT_LT(p.x, -5.45f) << "pressed against the wall, an agent radius off it";
  EXPECT_GT(p.x, -6.0f) << "pressed against the wall, an agent radius off it";
  if (step.z != 0.0f) {
    // 120 steps of 0.03 m make 3.6 m sideways, so more than 3 m means that the wall takes away
    // only the part of the step that points into it.
    EXPECT_GT(p.z, 3.0f) << "the sideways part slides along the wall";
  } else {
    EXPECT_NEAR(p.z, 0.0f, 0.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, MoveOnMesh,
                         ::testing::Values(MoveCase{"head on", {0.1f, 0, 0}},
                                           MoveCase{"slanting", {0.1f, 0, 0.03f}},
                                           MoveCase{"with a vertical part", {0.1f, 1.0f, 0}}),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

TEST_F(NavTest, MoveOutOfTheGroundStopsAtItsEdge) {
  BuildTown();
  NavMeshAgent& agent = Agent({-25, 0, -25});
  // Unhindered, these steps would reach -45 on both axes, far beyond the corner expected below. No
  // frame runs in between, so the result comes from Move alone.
  for (int i = 0; i < 100; ++i) agent.Move({-0.2f, 0, -0.2f});
  const glm::vec3 p = agent.transform().position();
  EXPECT_GT(std::min(p.x, p.z), -29.55f);
  EXPECT_LT(std::max(p.x, p.z), -28.8f) << "in the corner of the ground";
  EXPECT_TRUE(OnMesh(p));
}

// Runs two agents across each other's way and reports how close they came and how far
// each strayed from its straight line.
struct Crossing {
  // Starts far above any real distance, so the first sample replaces it.
  float closest = 1e9f;
  float strayA = 0.0f;
  float strayB = 0.0f;
  bool arrived = false;
};

class CrossingPaths : public NavTest {
 protected:
  // Agent a walks along z = -18 and agent b along x = 0. Both start 10 m from the crossing point
  // (0, -18), so at equal speeds they get there together; shifting one start would let it pass
  // first and leave nothing to avoid. The strays are measured against those two lines, so the
  // constants in the callback must change along with the routes.
  Crossing Cross(int priorityA, int priorityB) {
    BuildTown();
    NavMeshAgent& a = Agent({-10, 0, -18}, priorityA);
    NavMeshAgent& b = Agent({0, 0, -28}, priorityB);
    EXPECT_TRUE(a.SetDestination({8, 0, -18}));
    EXPECT_TRUE(b.SetDestination({0, 0, -8}));
    Crossing c;
    c.arrived = RunUntil(15 * 60, [&] {
      const glm::vec3 pa = a.transform().position(), pb = b.transform().position();
      c.closest = std::min(c.closest, Flat(pa, pb));
      c.strayA = std::max(c.strayA, std::abs(pa.z + 18.0f));
      c.strayB = std::max(c.strayB, std::abs(pb.x));
      return !a.hasPath() && !b.hasPath();
    });
    return c;
  }
};

TEST_F(CrossingPaths, AgentsCrossingDoNotRunThroughEachOther) {
  const Crossing c = Cross(50, 50);
  EXPECT_TRUE(c.arrived);
  EXPECT_GT(c.closest, 0.8f) << "radii 0.5 each: they may brush, not overlap much";
}

TEST_F(CrossingPaths, TheLessImportantAgentGivesWay) {
  // A lower number makes an agent more important: the one with 10 keeps within 5 cm of its line,
  // while the one with 60 has to stray at least 0.3 m further.
  const Crossing c = Cross(10, 60);
  EXPECT_TRUE(c.arrived);
  EXPECT_GT(c.closest, 0.8f);
  EXPECT_LT(c.strayA, 0.05f) << "the important agent keeps its line";
  EXPECT_GT(c.strayB, c.strayA + 0.3f) << "the other one steps aside";
}

TEST_F(NavTest, FollowersWithAStoppingDistanceSettleAroundTheirLeader) {
  BuildTown();
  NavMeshAgent& leader = Agent({-15, 0, 15}, 40);
  std::vector<NavMeshAgent*> followers;
  for (int i = 0; i < 6; ++i) {
    // The six start in two rows of three, 1.2 m apart, which keeps bodies of radius 0.5 from
    // overlapping. For i = 4 the column is 1 and the row is 1, giving x = -23.8 and z = -8.8.
    NavMeshAgent& f =
        Agent({-25.0f + 1.2f * static_cast<float>(i % 3), 0, -10.0f + 1.2f * static_cast<float>(i / 3)}, 60);
    f.stoppingDistance = 1.5f;
    followers.push_back(&f);
    f.SetDestination(leader.transform().position());
  }
  Run(10);  // everyone under way
  const bool settled = RunUntil(15 * 60, [&] {
    bool all = true;
    for (NavMeshAgent* f : followers) {
      // Sending the destination again each frame must not wake agents that have arrived. The
      // desired velocity has to be exactly zero for all of them in the same frame, so nobody still
      // wants to move, while the actual velocity may keep a small remainder.
      f->SetDestination(leader.transform().position());
      all = all && glm::length(f->desiredVelocity()) == 0.0f && glm::length(f->velocity()) < 0.05f;
    }
    return all;
  });
  ASSERT_TRUE(settled) << "someone keeps shuffling";
  for (NavMeshAgent* f : followers) {
    const float d = Flat(f->transform().position(), leader.transform().position());
    EXPECT_GE(d, 1.4f) << "nobody presses into the leader";
    EXPECT_LE(d, 1.5f + 8 * 0.5f) << "those behind queue close by";
  }
  EXPECT_LT(Flat(leader.transform().position(), {-15, 0, 15}), 0.05f)
      << "the leader is not shoved by its followers";
}

// Someone following a standing agent up to a stopping distance ends up within that distance
// of it (not a hair outside, and not stopped short by touching it), and stays there.
TEST_F(NavTest, AFollowerComesToRestWithinItsStoppingDistanceOfTheOneStandingOnItsEnd) {
  BuildTown();
  NavMeshAgent& leader = Agent({-15, 0, 15}, 10);
  NavMeshAgent& follower = Agent({-15, 0, 5}, 20);
  follower.stoppingDistance = 1.5f;
  follower.acceleration = 20.0f;
  ASSERT_TRUE(follower.SetDestination(leader.transform().position()));
  Run(10);  // under way
  const bool settled = RunUntil(10 * 60, [&] {
    follower.SetDestination(leader.transform().position());
    // The velocity must be exactly zero with the path still held, so neither creeping nor giving
    // up the path counts as settled.
    return glm::length(follower.velocity()) == 0.0f && follower.hasPath();
  });
  ASSERT_TRUE(settled);
  // No new destination is sent in these frames, and the follower must still be between 1.45 and
  // 1.5 m away after them.
  Run(60);
  const float d = glm::distance(follower.transform().position(), leader.transform().position());
  EXPECT_LE(d, 1.5f);
  EXPECT_GE(d, 1.5f - 0.05f);
}

TEST_F(NavTest, AMoreImportantAgentPushesThroughAStandingOne) {
  BuildTown();
  // Standing 0.3 m beside the walker's line, with far less room than two bodies need, this agent
  // is sure to be touched. The small offset also decides the side it is pushed to, towards larger
  // z.
  NavMeshAgent& stander = Agent({0, 0, -17.7f}, 70);
  NavMeshAgent& walker = Agent({-10, 0, -18}, 20);
  // Without avoidance the walker does not steer around, so only the contact between the two can
  // keep them apart.
  walker.obstacleAvoidanceType = engine::NavAvoidanceQuality::None;
  ASSERT_TRUE(walker.SetDestination({8, 0, -18}));
  float closest = 1e9f;
  ASSERT_TRUE(RunUntil(10 * 60, [&] {
    closest = std::min(closest, Flat(walker.transform().position(), stander.transform().position()));
    return !walker.hasPath();
  }));
  EXPECT_GT(closest, 0.7f) << "the standing agent was shoved aside";
  EXPECT_GT(stander.transform().position().z, -17.4f) << "to the side it already leaned to";
}

TEST_F(NavTest, DisabledAgentStopsWhereItIsAndBlocksNobody) {
  BuildTown();
  NavMeshAgent& agent = Agent({-20, 0, -25});
  ASSERT_TRUE(agent.SetDestination({20, 0, -25}));
  Run(60);
  agent.SetEnabled(false);
  // The agent leaves the count at once, before another frame runs. While it is off it holds no
  // path and refuses new destinations.
  EXPECT_EQ(nav.AgentCount(), 0u);
  const glm::vec3 frozen = agent.transform().position();
  EXPECT_GT(frozen.x, -19.0f);
  Run(60);
  EXPECT_EQ(agent.transform().position(), frozen);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({0, 0, -25}));

  // The route runs 5 m to either side of the frozen position along the same z, and avoidance is
  // off, so the closest distance comes near zero only if the disabled agent neither blocks nor
  // pushes.
  NavMeshAgent& other = Agent({frozen.x - 5, 0, frozen.z});
  other.obstacleAvoidanceType = engine::NavAvoidanceQuality::None;
  ASSERT_TRUE(other.SetDestination({frozen.x + 5, 0, frozen.z}));
  float closest = 1e9f;
  ASSERT_TRUE(RunUntil(6 * 60, [&] {
    closest = std::min(closest, Flat(other.transform().position(), frozen));
    return !other.hasPath();
  }));
  EXPECT_LT(closest, 0.1f) << "walked straight through the switched-off agent";

  agent.SetEnabled(true);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath()) << "a re-enabled agent starts without a path";
}

TEST_F(NavTest, StoppedAgentKeepsItsPathButStandsStill) {
  BuildTown();
  NavMeshAgent& agent = Agent({-20, 0, -25});
  ASSERT_TRUE(agent.SetDestination({20, 0, -25}));
  Run(60);
  agent.isStopped = true;
  // These frames give the agent time to brake. Only then is its position taken as the reference,
  // which the following 30 frames must leave exactly unchanged.
  Run(60);
  const glm::vec3 held = agent.transform().position();
  Run(30);
  EXPECT_EQ(agent.transform().position(), held);
  EXPECT_TRUE(agent.hasPath());
  agent.isStopped = false;
  // No destination is given again: the walk has to resume on the path that was kept.
  Run(30);
  EXPECT_GT(agent.transform().position().x, held.x + 1.0f);
}

TEST_F(NavTest, MovingTheObjectFromOutsidePutsTheAgentThere) {
  BuildTown();
  NavMeshAgent& agent = Agent({-20, 0, -20});
  agent.transform().SetPosition({-20, 0, -15});
  NavPath path;
  // No frame has run since the object was moved, so the query itself has to start from the new
  // position.
  ASSERT_TRUE(agent.CalculatePath({-20, 0, 20}, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  EXPECT_NEAR(Flat(path.corners.front(), {-20, 0, -15}), 0.0f, 0.05f);
  EXPECT_FALSE(agent.hasPath()) << "calculating a path does not walk it";
  EXPECT_NEAR(Flat(agent.nextPosition(), {-20, 0, -15}), 0.0f, 0.05f);
}

TEST_F(NavTest, AgentQueriesAnswerForUnreachableAndFarTargets) {
  BuildTown();
  NavMeshAgent& agent = Agent({-20, 0, -25});
  NavPath path;
  // A target that is cut off still returns true, with a Partial path. One with no mesh near it
  // returns false and marks the path Invalid.
  EXPECT_TRUE(agent.CalculatePath(kIsland, path));
  EXPECT_EQ(path.status, NavPathStatus::Partial);
  EXPECT_FALSE(agent.CalculatePath({500, 0, 0}, path));
  EXPECT_EQ(path.status, NavPathStatus::Invalid);

  ASSERT_TRUE(agent.SetDestination({20, 0, -25}));
  EXPECT_FALSE(agent.SetDestination({500, 0, 0})) << "a target nowhere near the mesh is refused";
  EXPECT_TRUE(agent.hasPath()) << "and the path in hand is kept";
  EXPECT_NEAR(agent.destination().x, 20.0f, 1e-4f);
  EXPECT_EQ(agent.path().corners.size(), 2u);
  // A coordinate that is not a number is an error and throws, unlike a target out of reach, which
  // only returns false.
  EXPECT_THROW(agent.SetDestination({NAN, 0, 0}), std::invalid_argument);
}

TEST_F(NavTest, AgentPlacedBeforeTheBakeJoinsTheMeshWhenItIsBuilt) {
  MakeTown();
  // The town's boxes stand but nothing is baked yet, so the agent begins off the mesh. No frame
  // runs after Build either, so the agent has to have joined by the time SetDestination answers.
  NavMeshAgent& agent = Agent({-20, 0.7f, -20});
  EXPECT_FALSE(agent.isOnNavMesh());
  ASSERT_TRUE(nav.Build());
  EXPECT_TRUE(agent.SetDestination({-20, 0, 0}));
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.05f) << "snapped down onto the surface";
}

TEST_F(NavTest, AgentHeightFollowsARampUpToAPlatform) {
  Box(true, {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
  Box(true, {10.0f, 0.5f, 0.0f}, {8.0f, 1.0f, 8.0f});  // a platform 1 m up, from x = 6
  // A 0.2 m thick ramp whose top runs from the ground at x = 0 to the platform at x = 6.
  const float slope = std::atan(1.0f / 6.0f);
  // The top face runs from (0, 0) to (6, 1), so its middle is (3, 0.5) and its length is sqrt(36 +
  // 1), about 6.08 m, at a slope of about 9.5 degrees. The box is placed by its centre, which lies
  // half the thickness, 0.1 m, below that middle along the normal.
  const glm::vec3 topMiddle(3.0f, 0.5f, 0.0f), normal(-std::sin(slope), std::cos(slope), 0.0f);
  Box(true, topMiddle - normal * 0.1f, {std::sqrt(37.0f), 0.2f, 4.0f})
      .transform()
      .SetEulerAngles({0.0f, 0.0f, glm::degrees(slope)});
  ASSERT_TRUE(nav.Build());
  NavMeshAgent& agent = Agent({-5, 0, 0});
  agent.baseOffset = 1.0f;
  ASSERT_TRUE(agent.SetDestination({10, 1, 0}));
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
  float highest = 0.0f;
  ASSERT_TRUE(RunUntil(10 * 60, [&] {
    highest = std::max(highest, agent.transform().position().y);
    return !agent.hasPath();
  }));
  // The platform's top at 1 m plus a baseOffset of 1 m gives 2 m. The highest point is tracked as
  // well, so that a hop above this height on the way would be noticed.
  EXPECT_NEAR(agent.transform().position().y, 2.0f, 0.05f) << "on the platform, baseOffset above it";
  EXPECT_LE(highest, 2.05f);
}

TEST_F(NavTest, UnusableAgentSettingsAreRefusedWhenItIsSwitchedOn) {
  BuildTown();
  engine::GameObject& go = engine.scene().CreateGameObject("Broken");
  // The object stays inactive while the agent is added and given its radius, so the settings are
  // checked in SetActive(true), where the exception is expected.
  go.SetActive(false);
  auto& agent = go.AddComponent<NavMeshAgent>();
  agent.radius = 0.0f;
  EXPECT_THROW(go.SetActive(true), std::invalid_argument);
}

}  // namespace
}  // namespace navtest
