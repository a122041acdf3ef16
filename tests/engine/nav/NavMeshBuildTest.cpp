/*
 * Checks how the navigation mesh is built from the walkable and blocking boxes of a scene, and
 * what can be found on it afterwards. Most tests lay out boxes, call Build() and then probe points
 * with SamplePosition, directly or through OnMesh. Others check that settings come from a scene
 * component, that unusable input throws with a message naming the culprit, and that loading a
 * scene builds the mesh unasked. The last one needs no scene and looks the component names up in
 * the type registry.
 */
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "NavFixture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/RegisterTypes.h"

namespace navtest {
namespace {

using engine::NavBuildSettings;
using engine::NavHit;

TEST_F(NavTest, BuildsFromTheSceneBoxesAndReportsWhatItMade) {
  BuildTown();
  EXPECT_TRUE(nav.IsBuilt());
  // The ground slab, blocks A and B and the island make four.
  EXPECT_EQ(nav.lastBuild().sources, 4);
  EXPECT_GT(nav.lastBuild().tiles, 0);
  EXPECT_GT(nav.lastBuild().polygons, 0);
}

TEST_F(NavTest, SceneWithoutWalkableBoxesBuildsNothing) {
  Building(kBlockA, 10.0f);
  EXPECT_FALSE(nav.Build());
  EXPECT_FALSE(nav.IsBuilt());
  NavHit hit;
  // The query is still made without a mesh, and must report a miss rather than fail.
  EXPECT_FALSE(nav.SamplePosition({8, 0, 8}, 5.0f, hit));
}

TEST_F(NavTest, SwitchedOffBoxesAreLeftOut) {
  engine::GameObject& ground = Box(true, {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f});
  Box(true, {kIsland.x, -0.5f, kIsland.z}, {6.0f, 1.0f, 6.0f});
  // The object stays in the scene, so the build itself has to skip inactive ones.
  ground.SetActive(false);
  EXPECT_TRUE(nav.Build());  // the island is still walkable
  EXPECT_FALSE(OnMesh({-20, 0, -20}));
  EXPECT_TRUE(OnMesh(kIsland));
}

struct SampleCase {
  // Printed on failure only. The test names use the index, since gtest allows no spaces or
  // apostrophes in them.
  const char* what;
  glm::vec3 point;
  float maxDistance;
  bool hits;
};

class SamplePositionCases : public NavTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePositionCases, FindsTheNearestMeshPointWithinTheDistance) {
  BuildTown();
  const SampleCase& c = GetParam();
  NavHit hit;
  ASSERT_EQ(nav.SamplePosition(c.point, c.maxDistance, hit), c.hits) << c.what;
  if (!c.hits) return;
  EXPECT_TRUE(hit.hit);
  EXPECT_LE(hit.distance, c.maxDistance + 1e-3f);
  EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.point), 1e-3f);
  EXPECT_NEAR(hit.position.y, 0.0f, 0.05f) << "the ground's top is at 0";
  // Growing the block by 0.45 stays just under the 0.5 m margin, which leaves a little room for
  // the mesh's rounding.
  EXPECT_FALSE(kBlockA.Contains(hit.position, 0.45f)) << "ground keeps an agent radius from walls";
  EXPECT_FALSE(kBlockB.Contains(hit.position, 0.45f));
}

// From the centre of block A the wall is 5 m away and the mesh begins about 5.5 m away, so a
// search of 2 m misses and one of 7 m hits. The roof point is 10 m above the ground, and the last
// point is 10 m past the slab's edge at x = 30.
INSTANTIATE_TEST_SUITE_P(Town, SamplePositionCases,
                         ::testing::Values(SampleCase{"just above the street", {-10, 0.5f, -10}, 1.0f, true},
                                           SampleCase{"deep inside a building", {0, 0, 0}, 2.0f, false},
                                           SampleCase{
                                               "inside a building, searched wide", {0, 0, 0}, 7.0f, true},
                                           SampleCase{"on a roof", {0, 10, 0}, 3.0f, false},
                                           SampleCase{"beyond the ground's edge", {40, 0, -20}, 3.0f, false}),
                         [](const auto& p) { return std::to_string(p.index); });

TEST_F(NavTest, RoofsAndTheInsidesOfBuildingsAreNeverWalkable) {
  BuildTown();
  // Seven steps each way, 49 spots. The outermost, at 4.5, are still about 1 m from the mesh
  // outside, beyond both tolerances.
  for (float x = -4.5f; x <= 4.5f; x += 1.5f)
    for (float z = -4.5f; z <= 4.5f; z += 1.5f) {
      EXPECT_FALSE(OnMesh({x, 0.0f, z}, 0.3f)) << "ground inside at " << x << "," << z;
      EXPECT_FALSE(OnMesh({x, 10.0f, z}, 0.5f)) << "roof at " << x << "," << z;
    }
}

TEST_F(NavTest, SceneSettingsComponentOverridesTheDefaults) {
  MakeTown();
  auto& s = engine.scene().CreateGameObject("Nav").AddComponent<engine::NavMeshSettings>();
  // The wall of block A at x = -5 now pushes the mesh back to about -6.5, which lies between the
  // two points probed below. With a margin of 0.5 the first of them would be on the mesh.
  s.agentRadius = 1.5f;
  ASSERT_TRUE(nav.Build());
  EXPECT_FLOAT_EQ(nav.settings().agentRadius, 1.5f);
  EXPECT_FALSE(OnMesh({-6.0f, 0, 0}, 0.1f)) << "1 m from the wall is inside the wider margin";
  EXPECT_TRUE(OnMesh({-7.0f, 0, 0}, 0.1f));
}

TEST_F(NavTest, UnusableSettingsAreRefusedNamingTheField) {
  MakeTown();
  NavBuildSettings s;
  s.cellSize = 0.0f;
  // Caught by hand because EXPECT_THROW would not let the message be read.
  try {
    nav.Build(s);
    FAIL() << "expected a refusal";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("cellSize"), std::string::npos) << e.what();
  }
  NavBuildSettings t;
  // A positive value can be refused too, so the check is more than a test for zero.
  t.tileSize = 4;
  EXPECT_THROW(nav.Build(t), std::invalid_argument);
}

TEST_F(NavTest, ADegenerateBoxIsRefusedNamingItsObject) {
  MakeTown();
  // The box has no width along x. The message must carry the object's name, as that is how its
  // owner finds it in the scene.
  Box(false, {20, 1, 20}, {0, 2, 2}).SetName("Flat Shed");
  try {
    nav.Build();
    FAIL() << "expected a refusal";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("Flat Shed"), std::string::npos) << e.what();
  }
}

TEST_F(NavTest, LoadingASceneWithLevelGeometryBakesIt) {
  // The loader only places the boxes and never calls Build(), so the mesh found below must come
  // from loading the scene.
  engine.SetSceneLoader([this](engine::Engine&, int) { MakeTown(); }, 1);
  engine.LoadSceneNow(0);
  EXPECT_TRUE(nav.IsBuilt());
  EXPECT_TRUE(OnMesh({-10, 0, -10}));
}

TEST(NavRegisterTypes, NamesEveryNavigationComponentForContent) {
  engine::nav::RegisterTypes();
  const std::vector<std::pair<const char*, std::type_index>> expected = {
      {"NavWalkable", typeid(engine::NavWalkable)},
      {"NavBlocker", typeid(engine::NavBlocker)},
      {"NavMeshSettings", typeid(engine::NavMeshSettings)},
      {"NavMeshObstacle", typeid(engine::NavMeshObstacle)},
      {"NavMeshAgent", typeid(engine::NavMeshAgent)}};
  for (const auto& [name, type] : expected) {
    const engine::ComponentType* t = engine::TypeRegistry::FindComponent(name);
    // Stops here on an unknown name, because the next line reads through the pointer.
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->type, type) << name;
  }
}

}  // namespace
}  // namespace navtest
