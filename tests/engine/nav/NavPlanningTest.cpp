/*
 * Checks path planning that is spread over frames. One limit sets how far a search may get inside
 * SetDestination, another how much waiting plans may do in a frame; an agent whose plan is
 * unfinished reports pathPending() and can already walk the part found so far. Waiting plans are
 * served in order, and are dropped when their agent is switched off, destroyed or sent elsewhere.
 * The tests shrink the limits to hold plans back, and raise them again to let them finish.
 */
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
constexpr glm::vec3 kStreetMiddle(7.5f, 1, 0);
// The ground plan of the {6, 2, 1} obstacle put at kStreetMiddle; the two must be changed
// together.
const Footprint kBarrier{{7.5f, 0.0f}, {3.0f, 0.5f}};

// Plans held to a few search steps at a time, so that they take frames.
class Planning : public NavTest {
 protected:
  // Takes effect for searches and frames from here on, so tests call it again midway. Zero per
  // frame stops the waiting plans altogether.
  void Slow(int atOnce, int perFrame) {
    nav.pathIterationsAtOnce = atOnce;
    nav.pathIterationsPerFrame = perFrame;
  }
  // True if the agent's path ended within the given frames. It does not say where, so callers
  // compare the position with the goal themselves.
  bool Walks(NavMeshAgent& a, int maxFrames) {
    return RunUntil(maxFrames, [&] {
      for (const Footprint& f : {kBlockA, kBlockB})
        EXPECT_FALSE(f.Contains(a.transform().position(), 0.3f)) << "walked into a block";
      return !a.hasPath();
    });
  }
};

TEST_F(Planning, ALongWalkSetsOffAtOnceAndIsPlannedToTheEndOverTheNextFrames) {
  BuildTown();
  Slow(2, 3);
  NavMeshAgent& agent = Agent({-25, 0, -25});
  const glm::vec3 goal(25, 0, 25);
  ASSERT_TRUE(agent.SetDestination(goal));
  EXPECT_TRUE(agent.hasPath());
  EXPECT_TRUE(agent.pathPending());
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial) << "the part found so far does not reach it";
  const glm::vec3 start = agent.transform().position();
  ASSERT_TRUE(RunUntil(10 * 60, [&] { return !agent.pathPending(); }));
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
  EXPECT_GT(Flat(agent.transform().position(), start), 0.0f) << "it walked while the rest was planned";
  EXPECT_TRUE(Walks(agent, 30 * 60));
  EXPECT_LT(Flat(agent.transform().position(), goal), 0.2f);
}

TEST_F(Planning, AWalkWithinReachOfTheFirstSearchIsCompleteAtOnce) {
  BuildTown();
  NavMeshAgent& agent = Agent({-25, 0, -25});
  // The same walk as in the test above, but with the default limits, so the limits alone make the
  // difference.
  ASSERT_TRUE(agent.SetDestination({25, 0, 25}));
  EXPECT_FALSE(agent.pathPending());
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
}

TEST_F(Planning, QueuedPlansAreServedInTheOrderTheyWereAskedFor) {
  BuildTown();
  // One step at once is too few for this walk, so all four have to wait their turn.
  Slow(1, 4);
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 4; ++i) agents.push_back(&Agent({-25.0f + 2.0f * static_cast<float>(i), 0, -25}));
  for (NavMeshAgent* a : agents) {
    ASSERT_TRUE(a->SetDestination({25, 0, 25}));
    EXPECT_TRUE(a->pathPending());
  }
  // -1 stands for still waiting, and is replaced once by the frame in which the plan was first
  // seen finished.
  std::vector<int> doneAt(agents.size(), -1);
  for (int frame = 0; frame < 600; ++frame) {
    Run(1);
    for (std::size_t i = 0; i < agents.size(); ++i)
      if (doneAt[i] < 0 && !agents[i]->pathPending()) doneAt[i] = frame;
  }
  for (std::size_t i = 0; i < agents.size(); ++i) {
    ASSERT_GE(doneAt[i], 0) << "agent " << i << " never got its plan";
    if (i > 0) {
      // Strictly later: with four steps a frame, no two of these long plans may finish in the same
      // one.
      EXPECT_GT(doneAt[i], doneAt[i - 1]) << "agent " << i << " was served before the one asking first";
    }
  }
}

TEST_F(Planning, AStreetCarvedShutMendsThePathsThroughItAndLeavesTheOthers) {
  BuildTown();
  NavMeshAgent& through = Agent(kStreetSouth);
  NavMeshAgent& elsewhere = Agent({-25, 0, -10});
  ASSERT_TRUE(through.SetDestination(kStreetNorth));
  ASSERT_TRUE(elsewhere.SetDestination({-25, 0, 25}));
  Run(30);
  // A copy taken before the street closes, to compare with. This walk keeps to x = -25, far west
  // of the barrier.
  const NavPath before = elsewhere.path();
  Obstacle(kStreetMiddle, {6, 2, 1});
  Run(1);
  // The first corner is where the agent stands, a step further on.
  const std::vector<glm::vec3> ahead(before.corners.begin() + 1, before.corners.end());
  const NavPath after = elsewhere.path();
  EXPECT_EQ(std::vector<glm::vec3>(after.corners.begin() + 1, after.corners.end()), ahead)
      << "a path away from the street is left as it was";
  // Read after a single frame, so the new path must be there before the agent has walked much
  // further.
  NavPath mended = through.path();
  ASSERT_FALSE(mended.corners.empty());
  for (std::size_t i = 1; i < mended.corners.size(); ++i)
    EXPECT_FALSE(kBarrier.Crosses(mended.corners[i - 1], mended.corners[i])) << "the mended path avoids it";
  const bool arrived = RunUntil(40 * 60, [&] {
    EXPECT_FALSE(kBarrier.Contains(through.transform().position(), 0.3f)) << "walked into the barrier";
    return !through.hasPath();
  });
  EXPECT_TRUE(arrived);
  EXPECT_LT(Flat(through.transform().position(), kStreetNorth), 0.2f);
}

TEST_F(Planning, WhileAMendedPathWaitsTheAgentWalksOnTowardTheBarrierAndStopsShortOfIt) {
  BuildTown();
  NavMeshAgent& agent = Agent(kStreetSouth);
  ASSERT_TRUE(agent.SetDestination(kStreetNorth));
  Run(30);
  // Set after the first path is complete, so only its repair is held up and not the walk itself.
  Slow(256, 0);  // nothing may be planned for now
  Obstacle(kStreetMiddle, {6, 2, 1});
  Run(1);
  EXPECT_TRUE(agent.pathPending());
  EXPECT_TRUE(agent.hasPath());
  const glm::vec3 waiting = agent.transform().position();
  Run(5 * 60);
  const glm::vec3 p = agent.transform().position();
  EXPECT_GT(p.z, waiting.z + 1.0f) << "it walks on along what is left of its corridor";
  // With no new plan the old path still leads north, so the agent has to stop at the carved edge
  // by itself.
  EXPECT_FALSE(kBarrier.Contains(p, 0.3f));
  EXPECT_TRUE(agent.pathPending());
  // Gives the waiting plan its steps back; the destination is not set again.
  Slow(256, 1024);
  EXPECT_TRUE(RunUntil(40 * 60, [&] { return !agent.hasPath(); }));
  EXPECT_LT(Flat(agent.transform().position(), kStreetNorth), 0.2f) << "and goes round once planned";
}

TEST_F(Planning, AnAgentSwitchedOffOrGivenAnotherDestinationWhileWaitingDropsItsPlan) {
  BuildTown();
  // One step cannot finish these walks and frames add none, so all three plans stay queued for the
  // count below.
  Slow(1, 0);
  NavMeshAgent& off = Agent({-25, 0, -25});
  NavMeshAgent& redirected = Agent({-20, 0, -25});
  NavMeshAgent& destroyed = Agent({-15, 0, -25});
  for (NavMeshAgent* a : {&off, &redirected, &destroyed}) ASSERT_TRUE(a->SetDestination({25, 0, 25}));
  EXPECT_EQ(nav.PlansWaiting(), 3u);
  off.SetEnabled(false);
  // The object is gone at once, and the reference to its agent must not be used from here on.
  engine.DestroyImmediate(destroyed.gameObject());
  // Lets a short search finish inside SetDestination while the queue still stands still.
  Slow(256, 0);
  ASSERT_TRUE(redirected.SetDestination({-20, 0, -15}));
  EXPECT_FALSE(redirected.pathPending()) << "the short walk is planned at once";
  // With the queue running again, a plan that had wrongly been kept would now finish and send its
  // agent to the old goal.
  Slow(256, 1024);
  Run(1);
  EXPECT_EQ(nav.PlansWaiting(), 0u);
  EXPECT_FALSE(off.hasPath());
  EXPECT_TRUE(Walks(redirected, 10 * 60));
  EXPECT_LT(Flat(redirected.transform().position(), {-20, 0, -15}), 0.2f) << "to the new place, not the old";
}

}  // namespace
}  // namespace navtest
