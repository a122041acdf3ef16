// The shipped level in a game scene: what the level spawning publishes, and the flight AI
// on the real city, where the fast ways must answer exactly as the plain ones would.
#include <optional>
#include <set>
#include <vector>

#include "CriminalWorld.h"
#include "city/AreaRegionLevelComponent.h"
#include "city/PointSpawnEnemyComponent.h"
#include "city/RegionLevelComponent.h"
#include "criminals/LevelSpawnSystem.h"
#include "criminals/PartLevelComponent.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshObstacle.h"
#include "station/PoliceStationComponent.h"

namespace criminaltest {
namespace {

// Starts the shipped level with the systems that act on it. The level spawning is created first,
// and the tests then call the point-laying and flight systems directly instead of waiting for play
// to trigger them.
class DefaultCity : public CriminalWorld {
 protected:
  void SetUp() override {
    StartScene([&] {
      engine::GameObject& game = MakeGame();
      MakeStateTicker();
      level = &MakeSystem<LevelSpawnSystem>("LevelSpawnSystem", game);
      MakeSystem<SpawnPlayerSystem>("SpawnPlayerSystem", game);
      spawner = &MakeSystem<EnemySpawnSystem>("EnemySpawnSystem", game);
      pointsAI = &MakeSystem<PointsAISystem>("PointsAISystem", game);
      ai = &MakeSystem<AIEnemySystem>("AIEnemySystem", game);
    });
  }
  // Every purchase zone's blocker taken away, as when every region has been bought.
  void OpenEveryStreet() {
    // Disables the blockers and keeps the objects. The tests that need reachable regions call this
    // before laying any flight points, since points are kept only where the test agent can get to.
    for (engine::NavMeshObstacle* o : engine.scene().FindObjectsOfType<engine::NavMeshObstacle>())
      o->SetEnabled(false);
    // Brings the mesh up to date at once. The callers go on to query paths without running a
    // frame, and would otherwise risk seeing the streets still blocked.
    nav().FlushObstacles();
  }
  std::vector<RegionLevelComponent*> Regions() const {
    std::vector<RegionLevelComponent*> out;
    for (const auto& r : data().RegionsLevel) out.push_back(&Must(r.Get(), "region"));
    return out;
  }
  // Lays the flight points of each area under its region's own type, so a region with several
  // areas collects them all in one list. Needs the streets open first, or the closed regions would
  // gain nothing.
  void FillEveryRegion() {
    for (RegionLevelComponent* region : Regions())
      for (const auto& a : region->AreasPoint) {
        const AreaRegionLevelComponent& area = Must(a.Get(), "area");
        pointsAI->CreatePointsInternal(area.Volume().min, area.transform().localScale(), region->Region());
      }
  }

  // The safe point as the plain search finds it: a whole path and its listed samples for
  // every candidate.
  std::optional<glm::vec3> PlainSafePoint(EnemyBaseFSM& enemy) {
    // Uses at(), so a criminal whose region was never published throws here instead of silently
    // getting a new empty list.
    const std::vector<glm::vec3>& flight = data().RegionAIPoints.at(enemy.RegionThisEnemy());
    if (flight.empty()) return std::nullopt;
    engine::Random& random = engine.random();
    auto pick = [&] {
      return flight[static_cast<std::size_t>(random.Range(0, static_cast<int>(flight.size())))];
    };
    // Nine tenths of the flight radius: with the radius of 5 that is 4.5, so a path may come a
    // little nearer to the officer than the distance at which a criminal starts to run.
    const float safe = config().SafeZoneForEnemy() * 0.9f;
    engine::NavPath path;
    glm::vec3 candidate = pick();
    // Attempts 0 to 29 test thirty picks. When attempt 29 fails too, giveUp is true, and the pick
    // drawn after it, the 31st, is returned without a test. A change to this count or to the order
    // of draws breaks the comparison with the fast search.
    for (int attempt = 0;; ++attempt) {
      Must(enemy.Agent(), "agent").CalculatePath(candidate, path);
      bool passes = path.status == engine::NavPathStatus::Complete;
      // Goes through all samples even after one has failed. That is slow but draws no random
      // numbers, so it cannot disturb the comparison of picks.
      for (const glm::vec3& sample : ai->GetPointsPath(path.corners))
        passes = passes && ai->CheckEnemySafety(sample, safe);
      if (passes) return candidate;
      const bool giveUp = attempt > 28;
      candidate = pick();
      if (giveUp) return candidate;
    }
  }

  LevelSpawnSystem* level = nullptr;
};

// Checks the published data against fixed tables, district by district. The order of regions
// inside a district matters as well as their number, because expected and spawns are read with the
// same indices.
TEST_F(DefaultCity, PublishesTheDistrictsTheirRegionsInOrderAndTheStationsSixCells) {
  EXPECT_EQ(Must(Must(level, "level system").Level(), "level").GetName(), "Level Main");
  ASSERT_EQ(data().PartsLevel.size(), 3u);
  const std::vector<std::vector<RegionType>> expected{
      {RegionType::Getto1, RegionType::Getto2, RegionType::Getto3},
      {RegionType::City1, RegionType::City2, RegionType::City3, RegionType::City4},
      {RegionType::Park1, RegionType::Park2, RegionType::Park3}};
  const std::vector<PartLevelType> districts{PartLevelType::Getto, PartLevelType::City, PartLevelType::Park};
  const std::vector<std::vector<int>> spawns{{3, 4, 5}, {4, 4, 5, 6}, {4, 5, 6}};
  for (std::size_t d = 0; d < 3; ++d) {
    const PartLevelComponent& district = Must(data().PartsLevel[d].Get(), "district");
    EXPECT_EQ(district.PartLevelType(), districts[d]);
    ASSERT_EQ(district.Regions.size(), expected[d].size());
    int total = 0;
    for (std::size_t r = 0; r < expected[d].size(); ++r) {
      const RegionLevelComponent& region = Must(district.Regions[r].Get(), "region");
      EXPECT_EQ(region.Region(), expected[d][r]);
      EXPECT_EQ(static_cast<int>(region.PointsSpawn.size()), spawns[d][r]);
      EXPECT_FALSE(region.IsOpen()) << "nothing opens a region by itself";
      // In the level data a region lies under its district and zone. Once spawned it has no
      // parent, so it has to be reached through the district's Regions list and not through the
      // transform tree.
      EXPECT_EQ(region.transform().parent(), nullptr);
      total += spawns[d][r];
    }
    // The district's count is read only after a frame has run. The expected sums are 3+4+5 = 12,
    // 4+4+5+6 = 19 and 4+5+6 = 15.
    Frames(1);
    EXPECT_EQ(district.CountPointsSpawn, total);
  }
  // Three, four and three regions make ten, and the flight point table has one entry for each of
  // them.
  EXPECT_EQ(data().RegionsLevel.size(), 10u);
  EXPECT_EQ(data().RegionAIPoints.size(), 10u);
  const PoliceStationComponent& station = Must(data().PoliceStation.Get(), "station");
  ASSERT_EQ(station.PointInPrison().size(), 6u);
  for (const auto& cell : station.PointInPrison())
    EXPECT_NEAR(Must(cell.Get(), "cell").transform().position().z, -28.0f, 0.01f);
  EXPECT_NE(station.PoliceStationTrigger(), nullptr);
  EXPECT_TRUE(data().EnemysFree.empty());
}

// Asks from the test agent's place on the plaza for each spawn point. This is why the tests below
// open the streets before they lay or compare points.
TEST_F(DefaultCity, KeepsClosedRegionsBehindTheirBlockers) {
  for (RegionLevelComponent* region : Regions())
    for (const auto& p : region->PointsSpawn)
      EXPECT_FALSE(
          nav().IsReachable(PointsAISystem::TEST_AGENT_OFFSET, Must(p.Get(), "spawn").transform().position()))
          << engine::EnumName(region->Region()) << " is open to the plaza while closed";
}

// One flood of the mesh keeps exactly the grid points that a whole path from the test agent
// would keep, area by area, with every region open.
TEST_F(DefaultCity, LaysTheSameFlightPointsByOneFloodAsByOnePathPerPoint) {
  OpenEveryStreet();
  std::size_t total = 0;
  for (RegionLevelComponent* region : Regions()) {
    const auto& areas = region->AreasPoint;
    ASSERT_FALSE(areas.empty());
    for (const auto& a : areas) {
      const AreaRegionLevelComponent& area = Must(a.Get(), "area");
      // No region of this level has the type None or Getto4, so their lists serve as scratch
      // space. Both are emptied for each area, so that a difference is pinned to one area and not
      // carried into the next.
      data().RegionAIPoints[RegionType::None].clear();
      data().RegionAIPoints[RegionType::Getto4].clear();
      pointsAI->CreatePointsInternal(area.Volume().min, area.transform().localScale(), RegionType::None);
      pointsAI->CreatePointsByPaths(area.Volume().min, area.transform().localScale(), RegionType::Getto4);
      const std::vector<glm::vec3>& flooded = data().RegionAIPoints[RegionType::None];
      // Compares whole vectors, so the points must agree exactly and also come in the same order.
      // The order counts because a random pick is an index into this list.
      EXPECT_EQ(flooded, data().RegionAIPoints[RegionType::Getto4]) << engine::EnumName(region->Region());
      // Two empty lists would be equal as well, so a lower bound proves that the comparison had
      // something to compare.
      EXPECT_GT(flooded.size(), 1000u) << engine::EnumName(region->Region()) << " has few flight points";
      total += flooded.size();
    }
  }
  EXPECT_GT(total, 30000u);
}

// The flight target of criminals all over the city, the officer at every distance and side:
// the same point, and the same picks drawn, as the plain search.
TEST_F(DefaultCity, ChoosesTheSameSafePointsAsThePlainSearch) {
  // The order is fixed: streets open, then points laid, then criminals spawned. Points laid behind
  // closed blockers would be missing from the lists both searches draw from.
  OpenEveryStreet();
  FillEveryRegion();
  std::vector<EnemyBaseFSM*> criminals;
  for (RegionLevelComponent* region : Regions())
    for (const auto& p : region->PointsSpawn)
      criminals.push_back(
          &spawner->SpawnEnemy(region->Region(), Must(p.Get(), "spawn").transform().position()));
  PutOfficer({0.0f, 0.0f, -80.0f});  // where nobody lives
  UntilReady();
  int searches = 0, untested = 0;
  for (EnemyBaseFSM* enemy : criminals) {
    const glm::vec3 at = enemy->transform().position();
    // The first three offsets are about 1.1, 2.7 and 4.4 long, inside the 4.5 limit. The next two,
    // about 4.53 and 4.7, lie just outside it, and the last three are 8, 14 and about 27 away.
    for (const glm::vec3 offset : {glm::vec3(1.0f, 0, 0.5f), glm::vec3(-2.5f, 0, 1.0f), glm::vec3(0, 0, 4.4f),
                                   glm::vec3(3.2f, 0, -3.2f), glm::vec3(4.7f, 0, 0), glm::vec3(0, 0, -8.0f),
                                   glm::vec3(-14.0f, 0, 0), glm::vec3(25.0f, 0, 10.0f)}) {
      engine::NavHit hit;
      // An offset may land inside a building. If there is no mesh within one metre the case is
      // left out, which is why the number of searches is checked at the end.
      if (!nav().SamplePosition(at + offset, 1.0f, hit)) continue;
      PutOfficer(hit.position);
      // Copies the generator's state so that both searches start from the same numbers. The draw
      // after the fast search is noted, the state is put back, and the plain search runs on the
      // same sequence.
      const engine::Random before = engine.random();
      const std::optional<glm::vec3> fast = ai->GetSafePoint(*enemy);
      const std::uint64_t fastNext = engine.random().Next();
      engine.random() = before;
      const std::optional<glm::vec3> plain = PlainSafePoint(*enemy);
      ASSERT_EQ(fast, plain) << engine::EnumName(enemy->RegionThisEnemy()) << " officer at offset ("
                             << offset.x << ", " << offset.z << ")";
      // Equal next numbers mean both searches left the generator in step. A fast search that
      // skipped a draw could return the right point here and still shift all later picks.
      EXPECT_EQ(fastNext, engine.random().Next());
      ++searches;
      // With the officer nearer than 4.5 the criminal's own spot, the first sample of a path,
      // already fails. Such a search ends with the untested pick, and this counts how often that
      // branch was reached.
      untested += glm::distance(at, hit.position) < 4.5f;
    }
  }
  // The level has 12+19+15 = 46 spawn points, so eight offsets give at most 368 searches. The
  // bounds keep the test from passing after most cases were left out.
  EXPECT_GT(searches, 250);
  EXPECT_GT(untested, 100);
}

}  // namespace
}  // namespace criminaltest
