// The default city as the game loads it: the shipped prefab instantiated through the content
// loader, its navigation mesh baked, and the places play depends on checked on that mesh.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/ValidateContent.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/camera/Renderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/RegisterTypes.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/ui/RegisterTypes.h"

namespace {

constexpr const char* kCity = "Prefabs/City/City Main";
const glm::vec3 kSpawn{5.0f, 0.0f, 0.0f};

float Flat(const glm::vec3& a, const glm::vec3& b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// One engine with the city loaded and baked, shared by every test here: the bake is the
// slow part, and no test leaves anything behind in it.
class City : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::camera::RegisterTypes();
    engine::physics::RegisterTypes();
    engine::nav::RegisterTypes();
    engine::ui::RegisterTypes();  // the station's sign
    engine_ = std::make_unique<engine::Engine>();
    auto& resources = engine_->Module<engine::Resources>();
    resources.SetRoot(PATROL_SOURCE_DIR "/assets");
    resources.Instantiate(resources.LoadPrefab(kCity));
    built_ = engine_->Module<engine::NavMesh>().Build();
  }
  static void TearDownTestSuite() { engine_.reset(); }

  void SetUp() override { ASSERT_TRUE(built_) << "the city baked no navigation mesh"; }

  static engine::NavMesh& Nav() { return engine_->Module<engine::NavMesh>(); }
  static bool OnMesh(const glm::vec3& p, float within = 0.3f) {
    engine::NavHit hit;
    return Nav().SamplePosition(p, within, hit);
  }

  static inline std::unique_ptr<engine::Engine> engine_;
  static inline bool built_ = false;
};

TEST_F(City, TheSpawnTheTestAgentAndThePadsStandOnTheGround) {
  const std::vector<glm::vec3> spots{kSpawn, {0, 0, 5}, {0, 0, -5}, {12, 0, -3}, {-12, 0, -3}};
  for (const glm::vec3& p : spots) {
    engine::NavHit hit;
    ASSERT_TRUE(Nav().SamplePosition(p, 0.3f, hit)) << "(" << p.x << ", " << p.z << ")";
    EXPECT_NEAR(hit.position.y, 0.0f, 0.1f) << "(" << p.x << ", " << p.z << ")";
  }
}

// Whatever is drawn standing on the ground lower than a person's head is solid: nobody walks
// into a building, a wall, a tree trunk, a bench or a parked car, nor onto its top.
TEST_F(City, NothingSolidThatIsDrawnHasWalkableGroundInsideOrOnTop) {
  int checked = 0;
  for (const engine::Renderer* r : engine_->scene().FindObjectsOfType<engine::Renderer>()) {
    const engine::Bounds b = r->bounds();
    const bool flat = b.max.y - b.min.y < 0.3f;  // paint, paving, water
    const bool overhead = b.min.y >= 2.0f;       // awnings, signs, lamps: people pass under
    if (flat || overhead || b.min.y < -0.5f) continue;
    const glm::vec3 middle = (b.min + b.max) * 0.5f;
    const std::string what = r->gameObject().GetName();
    EXPECT_FALSE(OnMesh({middle.x, std::max(b.min.y, 0.0f), middle.z})) << what << " can be walked into";
    EXPECT_FALSE(OnMesh({middle.x, b.max.y, middle.z})) << what << " can be walked on";
    ++checked;
  }
  EXPECT_GT(checked, 300) << "the city lost most of what stands in it";
}

struct Place {
  const char* name;
  glm::vec3 at;
};

void PrintTo(const Place& p, std::ostream* os) {
  *os << p.name;
}

// A point on a street (a path in the park) well inside each region.
const std::vector<Place> kRegionPoints{
    {"Getto1", {70, 0, 3}},   {"Getto2", {70, 0, -33}}, {"Getto3", {70, 0, -71}}, {"City1", {12, 0, 39}},
    {"City2", {70, 0, 39}},   {"City3", {-70, 0, 39}},  {"City4", {-70, 0, 73}},  {"Park1", {-70, 0, 3}},
    {"Park2", {-70, 0, -33}}, {"Park3", {-70, 0, -71}}};

// The prison points in the six cells and the middle of each wing.
const std::vector<Place> kStationPoints{{"Cell1", {-11.25f, 0, -28}},   {"Cell2", {-6.75f, 0, -28}},
                                        {"Cell3", {-2.25f, 0, -28}},    {"Cell4", {2.25f, 0, -28}},
                                        {"Cell5", {6.75f, 0, -28}},     {"Cell6", {11.25f, 0, -28}},
                                        {"WestWing", {-10.5f, 0, -14}}, {"EastWing", {10.5f, 0, -14}}};

std::vector<Place> AllPlaces() {
  std::vector<Place> all = kRegionPoints;
  all.insert(all.end(), kStationPoints.begin(), kStationPoints.end());
  return all;
}

class CityPlaces : public City, public ::testing::WithParamInterface<Place> {};

TEST_P(CityPlaces, IsReachedFromTheSpawnByACompletePath) {
  const Place& place = GetParam();
  engine::NavPath path;
  ASSERT_EQ(Nav().CalculatePath(kSpawn, place.at, path), engine::NavPathStatus::Complete) << place.name;
  EXPECT_LT(Flat(path.corners.back(), place.at), 0.5f) << place.name;
}

INSTANTIATE_TEST_SUITE_P(StreetsCellsAndWings, CityPlaces, ::testing::ValuesIn(AllPlaces()),
                         [](const ::testing::TestParamInfo<Place>& p) { return std::string(p.param.name); });

// Walks of the mesh in a straight line: whether a wall stops them says where the
// station's openings are.
struct Walk {
  const char* name;
  glm::vec3 from, to;
  bool open;
};

void PrintTo(const Walk& w, std::ostream* os) {
  *os << w.name;
}

class StationWalks : public City, public ::testing::WithParamInterface<Walk> {};

TEST_P(StationWalks, PassOnlyThroughTheOpenings) {
  const Walk& w = GetParam();
  engine::NavHit hit;
  const bool blocked = Nav().Raycast(w.from, w.to, hit);
  EXPECT_EQ(blocked, !w.open) << w.name << " stopped at (" << hit.position.x << ", " << hit.position.z << ")";
}

INSTANTIATE_TEST_SUITE_P(
    EntranceAndSideDoors, StationWalks,
    ::testing::Values(Walk{"EntranceAtTheMiddleOfTheNorthFace", {0, 0, -5}, {0, 0, -12}, true},
                      Walk{"NorthWallWestOfTheEntrance", {-6, 0, -5}, {-6, 0, -12}, false},
                      Walk{"NorthWallEastOfTheEntrance", {6, 0, -5}, {6, 0, -12}, false},
                      Walk{"WestSideDoor", {-4, 0, -13.5f}, {-10, 0, -13.5f}, true},
                      Walk{"EastSideDoor", {4, 0, -13.5f}, {10, 0, -13.5f}, true},
                      Walk{"WestWingWallBesideItsDoor", {-4, 0, -10}, {-10, 0, -10}, false},
                      Walk{"EastWingWallBesideItsDoor", {4, 0, -10}, {10, 0, -10}, false},
                      Walk{"CorridorIntoTheMiddleCell", {2.25f, 0, -22}, {2.25f, 0, -29}, true},
                      Walk{"CellDividerBetweenTwoCells", {-6.75f, 0, -28}, {-2.25f, 0, -28}, false},
                      Walk{"BackWallOfTheStation", {0, 0, -30}, {0, 0, -38}, false}),
    [](const ::testing::TestParamInfo<Walk>& p) { return std::string(p.param.name); });

// Every region is closed except where one street crosses into the area opened before it,
// so a single blocker across that street locks the region and everything beyond it.
struct Gate {
  const char* region;
  glm::vec3 center, size;
  std::vector<std::string> locked;  // regions that become unreachable
};

void PrintTo(const Gate& g, std::ostream* os) {
  *os << g.region << " gate";
}

// A carving blocker like the one a purchase zone puts across its street. It is taken away
// however the test ends, so the shared mesh is whole again for the next test.
class GateBlocker {
 public:
  GateBlocker(engine::Engine& e, const Gate& gate)
      : engine_(e), go_(e.scene().CreateGameObject("Gate Blocker")) {
    go_.transform().SetPosition(gate.center);
    auto& obstacle = go_.AddComponent<engine::NavMeshObstacle>();
    obstacle.size = gate.size;
    obstacle.carve = true;
    engine_.Module<engine::NavMesh>().FlushObstacles();
  }
  ~GateBlocker() {
    engine_.scene().DestroyImmediate(go_);
    engine_.Module<engine::NavMesh>().FlushObstacles();
  }
  GateBlocker(const GateBlocker&) = delete;
  GateBlocker& operator=(const GateBlocker&) = delete;

 private:
  engine::Engine& engine_;
  engine::GameObject& go_;
};

class RegionGates : public City, public ::testing::WithParamInterface<Gate> {};

TEST_P(RegionGates, BlockingTheGateLocksTheRegionAndOnlyWhatLiesBehindIt) {
  const Gate& gate = GetParam();
  {
    GateBlocker blocker(*engine_, gate);
    const engine::NavReachability reach = Nav().ReachableFrom(kSpawn);
    ASSERT_TRUE(reach.originOnMesh());
    for (const Place& p : kRegionPoints) {
      const bool locked = std::find(gate.locked.begin(), gate.locked.end(), p.name) != gate.locked.end();
      EXPECT_EQ(reach.Contains(p.at), !locked) << "with the " << gate.region << " gate closed, " << p.name;
    }
  }
  const engine::NavReachability reopened = Nav().ReachableFrom(kSpawn);
  for (const Place& p : kRegionPoints)
    EXPECT_TRUE(reopened.Contains(p.at)) << "with the " << gate.region << " gate open again, " << p.name;
}

INSTANTIATE_TEST_SUITE_P(
    AllRegions, RegionGates,
    ::testing::Values(Gate{"Getto1", {25, 1, 3}, {2, 3, 12}, {"Getto1", "Getto2", "Getto3"}},
                      Gate{"Getto2", {57, 1, -16}, {12, 3, 2}, {"Getto2", "Getto3"}},
                      Gate{"Getto3", {57, 1, -53}, {12, 3, 2}, {"Getto3"}},
                      Gate{"City1", {0, 1, 23}, {12, 3, 2}, {"City1", "City2", "City3", "City4"}},
                      Gate{"City2", {25, 1, 39}, {2, 3, 12}, {"City2"}},
                      Gate{"City3", {-25, 1, 39}, {2, 3, 12}, {"City3"}},
                      Gate{"City4", {0, 1, 57}, {12, 3, 2}, {"City4"}},
                      Gate{"Park1", {-25.5f, 1, 3}, {2, 3, 12}, {"Park1", "Park2", "Park3"}},
                      Gate{"Park2", {-57, 1, -15.5f}, {12, 3, 2}, {"Park2", "Park3"}},
                      Gate{"Park3", {-57, 1, -52.5f}, {12, 3, 2}, {"Park3"}}),
    [](const ::testing::TestParamInfo<Gate>& p) { return std::string(p.param.region); });

// The same checks `patrol --validate` makes, on the city's own files: copied into a root of
// their own so that other content being written meanwhile cannot fail this test.
TEST(CityContent, PassesTheContentValidator) {
  engine::camera::RegisterTypes();
  engine::physics::RegisterTypes();
  engine::nav::RegisterTypes();
  engine::ui::RegisterTypes();  // the station's sign
  namespace fs = std::filesystem;
  const fs::path root = fs::path(::testing::TempDir()) / ("city_content_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Prefabs");
  fs::copy(fs::path(PATROL_SOURCE_DIR) / "assets/Prefabs/City", root / "Prefabs/City",
           fs::copy_options::recursive);
  const std::vector<std::string> errors = engine::ValidateContent(root);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  EXPECT_TRUE(fs::exists(root / "Prefabs/City/City Main.json"));
  fs::remove_all(root);
}

}  // namespace
