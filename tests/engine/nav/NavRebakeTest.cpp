/*
 * Bakes a test town, then bakes it again after clearing it, after removing a block, or while an
 * agent is walking, and checks the mesh that results. Paths around block A and point probes on the
 * mesh stand in for comparing the mesh itself.
 */
#include <vector>

#include "NavFixture.h"

namespace navtest {
namespace {

using engine::NavPath;

// A path's corners from the street south of block A round to its north side.
std::vector<glm::vec3> AroundBlockA(engine::NavMesh& nav) {
  NavPath path;
  nav.CalculatePath({0, 0, -8}, {0, 0, 8}, path);
  return path.corners;
}

TEST_F(NavTest, BakingTheSameLevelAgainGivesTheSameMesh) {
  BuildTown();
  // A copy, so the second build cannot change the figures it is compared with.
  const engine::NavBuildStats first = nav.lastBuild();
  const std::vector<glm::vec3> before = AroundBlockA(nav);
  ASSERT_FALSE(before.empty());
  nav.Clear();
  ASSERT_TRUE(nav.Build());
  EXPECT_EQ(nav.lastBuild().tiles, first.tiles);
  EXPECT_EQ(nav.lastBuild().polygons, first.polygons);
  EXPECT_EQ(AroundBlockA(nav), before);
}

TEST_F(NavTest, BakingAgainAfterALevelChangeBakesTheChange) {
  BuildTown();
  // Proves that the ground is blocked beforehand; otherwise the final check could pass without the
  // second bake doing anything.
  ASSERT_FALSE(OnMesh({0, 0, 0}, 0.1f)) << "inside block A";
  for (engine::NavSourceBox* box : engine.scene().FindObjectsOfType<engine::NavBlocker>())
    if (kBlockA.Contains(box->transform().position())) box->gameObject().SetActive(false);
  ASSERT_TRUE(nav.Build());
  EXPECT_TRUE(OnMesh({0, 0, 0})) << "block A is gone, its ground is walkable";
}

TEST_F(NavTest, AgentsWalkingWhenTheLevelIsBakedAgainGetThereOnTheNewMesh) {
  BuildTown();
  engine::NavMeshAgent& agent = Agent({-10, 0, -18});
  ASSERT_TRUE(agent.SetDestination({8, 0, 18}));
  Run(30);
  // Baked while the agent is under way, with no new SetDestination afterwards.
  ASSERT_TRUE(nav.Build());
  ASSERT_TRUE(RunUntil(30 * 60, [&] {
    EXPECT_FALSE(kBlockA.Contains(agent.transform().position(), 0.3f));
    return !agent.hasPath();
  }));
  EXPECT_LT(Flat(agent.transform().position(), {8, 0, 18}), 0.2f);
}

}  // namespace
}  // namespace navtest
