/*
 * Checks which agents walk in full detail and which in low detail, and that either kind reaches
 * its goal without entering a block. An agent marked detailFocus lowers the detail of others far
 * from it, unless a camera sees them; with no focus at all, everybody keeps full detail. The
 * detail level is set while a frame runs, so the tests step the engine at least once before they
 * read isDetailed().
 */
#include <algorithm>
#include <string>

#include "NavFixture.h"
#include "engine/camera/Camera.h"

namespace navtest {
namespace {

using engine::NavMeshAgent;

// Two agents crossing each other's way south of block A, with somebody marked as the
// detail focus (the officer) standing near the crossing, far from it, or nobody at all.
struct DetailCase {
  const char* name;
  bool focus;
  glm::vec3 focusAt;
  bool detailed;  // how the crossing agents walk
};

class CrossingWithFocus : public NavTest, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(CrossingWithFocus, AgentsNearTheFocusOrWithoutOneKeepFullDetailAndStayApart) {
  const DetailCase c = GetParam();
  BuildTown();
  nav.detailRadius = 20.0f;  // the whole crossing lies within it of the near focus
  if (c.focus) Agent(c.focusAt, 10).detailFocus = true;
  NavMeshAgent& a = Agent({-10, 0, -18});
  NavMeshAgent& b = Agent({0, 0, -28});
  ASSERT_TRUE(a.SetDestination({8, 0, -18}));
  ASSERT_TRUE(b.SetDestination({0, 0, -8}));
  // Starts above any distance in the town, so the first sample replaces it.
  float closest = 1e9f;
  bool alwaysAsExpected = true;
  int frames = 0;
  const bool arrived = RunUntil(15 * 60, [&] {
    closest = std::min(closest, Flat(a.transform().position(), b.transform().position()));
    // RunUntil asks the predicate once before it steps a frame, so the first sample sees agents
    // that no step has sorted yet and must not count.
    if (frames++ > 0)  // decided by the navigation step
      alwaysAsExpected = alwaysAsExpected && a.isDetailed() == c.detailed && b.isDetailed() == c.detailed;
    for (NavMeshAgent* x : {&a, &b}) EXPECT_FALSE(kBlockA.Contains(x->transform().position(), 0.3f));
    return !a.hasPath() && !b.hasPath();
  });
  EXPECT_TRUE(arrived) << "both get where they were going";
  EXPECT_TRUE(alwaysAsExpected);
  // Spacing is demanded at full detail only; the far case still checks arrival, the walls and the
  // detail level.
  if (c.detailed) {
    EXPECT_GT(closest, 0.8f) << "radii 0.5 each: they may brush, not overlap much";
  }
}

// The near focus is at most about 13 m from the ends of both walks, inside the radius of 20; the
// far one is over 40 m from them.
INSTANTIATE_TEST_SUITE_P(Detail, CrossingWithFocus,
                         ::testing::Values(DetailCase{"FocusNearby", true, {-1, 0, -21}, true},
                                           DetailCase{"NoFocus", false, {}, true},
                                           DetailCase{"FocusFarAway", true, {-25, 0, 25}, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(NavTest, AnAgentFarFromTheFocusButInACamerasViewKeepsFullDetail) {
  BuildTown();
  Agent({-25, 0, 25}, 10).detailFocus = true;
  NavMeshAgent& seen = Agent({20, 0, -25});
  NavMeshAgent& unseen = Agent({-25, 0, -25});
  engine::GameObject& eye = engine.scene().CreateGameObject("Camera");
  // The camera looks down at 45 degrees onto the first agent, while the other stands 45 m to the
  // side, about 65 degrees off the view axis. Both are 50 m or more from the focus, so only the
  // view tells them apart.
  eye.transform().SetPosition({20, 15, -40});
  eye.transform().LookAt({20, 0, -25});
  eye.AddComponent<engine::Camera>();
  Run(2);
  EXPECT_TRUE(seen.isDetailed());
  EXPECT_FALSE(unseen.isDetailed());
}

TEST_F(NavTest, AnAgentAtLowDetailStillFollowsItsPathAroundTheBlocksToTheEnd) {
  BuildTown();
  Agent({-25, 0, 25}, 10).detailFocus = true;
  NavMeshAgent& agent = Agent({-10, 0, 0});
  // This is the middle of the street, so the straight line from the start runs through the centre
  // of block A and only a planned path gets there.
  const glm::vec3 goal(10 - 2.5f, 0, 0);
  ASSERT_TRUE(agent.SetDestination(goal));
  // One frame settles the detail level before the predicate first reads it.
  Run(1);
  const bool arrived = RunUntil(20 * 60, [&] {
    EXPECT_FALSE(agent.isDetailed());
    EXPECT_FALSE(kBlockA.Contains(agent.transform().position(), 0.3f)) << "walked into the block";
    return !agent.hasPath();
  });
  ASSERT_TRUE(arrived);
  EXPECT_LT(Flat(agent.transform().position(), goal), 0.2f);
}

}  // namespace
}  // namespace navtest
