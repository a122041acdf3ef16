// The purchase zones of the shipped level, in the shipped game scene: one per region in the
// order and at the levels of the brief, and a first launch that opens Getto1 with its
// criminals while every other street stays closed.
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "city/AnimationBuyRegionComponent.h"
#include "city/BuyComponent.h"
#include "city/RegionLevelComponent.h"
#include "criminals/EnemyBaseFSM.h"
#include "engine/core/Enum.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/ui/UIText.h"
#include "support/OfficerWorld.h"

namespace citytest {
namespace {

using ::testing::ElementsAreArray;

// Loads the game scene anew for each test, since the test framework builds a fresh fixture every
// time. The tests then reach zones, regions and blockers through the game data, the way the zones
// are linked in the scene.
class ShippedPurchaseZones : public support::OfficerWorld {
 protected:
  // The scene list has to be installed before scene 0 can be loaded by its index. One frame then
  // runs before a test body looks at the scene.
  ShippedPurchaseZones() {
    resources.InstallSceneList();
    engine.LoadSceneNow(0);
    Frames(1);
  }
  Morvane::GameData& game() { return Must(bootstrap().GameData(), "game data"); }
  // Keeps the order of the game data's list, which the first test compares with the brief.
  std::vector<BuyComponent*> Zones() {
    std::vector<BuyComponent*> out;
    for (const auto& z : game().BuyComponents) out.push_back(&Must(z.Get(), "zone"));
    return out;
  }
  // A missing "Obstacle" child and a child without the component both end as a null pointer, so
  // either one is reported as a missing blocker.
  static engine::NavMeshObstacle& Blocker(BuyComponent& zone) {
    engine::Transform* t = zone.transform().Find("Obstacle");
    return Must(t ? t->gameObject().GetComponent<engine::NavMeshObstacle>() : nullptr, "blocker");
  }
};

// Checks each zone on its own inside the loop and collects name and level as it goes. The closing
// comparison then covers order, levels and count together, so a missing or extra zone fails as
// well.
TEST_F(ShippedPurchaseZones, GuardEveryRegionInTheBriefsOrderAskingItsLevelAndAHundredPerLevel) {
  const std::vector<std::pair<std::string, int>> brief = {
      {"Getto1", 1}, {"Getto2", 2}, {"Getto3", 4}, {"City1", 3}, {"City2", 5},
      {"City3", 7},  {"City4", 9},  {"Park1", 6},  {"Park2", 8}, {"Park3", 10}};
  std::vector<std::pair<std::string, int>> shipped;
  for (BuyComponent* zone : Zones()) {
    const RegionLevelComponent& region = Must(zone->RegionLevel(), "region");
    const std::string name(engine::EnumName(region.Region()));
    shipped.emplace_back(name, zone->DataAreaBuy().LevelPlayer);
    SCOPED_TRACE(name);
    EXPECT_EQ(zone->StorageKey(), "Zone " + name + " BUY");
    // For example, Getto3 asks level 4 and must cost 400. Exact comparison works because whole
    // numbers this small have exact float values.
    EXPECT_EQ(zone->DataAreaBuy().Price, 100.0f * static_cast<float>(zone->DataAreaBuy().LevelPlayer));
    // The link must hold both ways: the zone names its region and the region names that same zone.
    EXPECT_EQ(region.BuyZone(), zone);
    EXPECT_TRUE(Blocker(*zone).carve);
    engine::Transform* level = zone->transform().Find("Obstacle/Sign/Locked/Level");
    EXPECT_EQ(Must(level ? level->gameObject().GetComponent<engine::UIText>() : nullptr, "level text").text(),
              "Level " + std::to_string(zone->DataAreaBuy().LevelPlayer));
    const AnimationBuyRegionComponent* barricades = zone->GetComponent<AnimationBuyRegionComponent>();
    EXPECT_NE(barricades, nullptr);
  }
  EXPECT_THAT(shipped, ElementsAreArray(brief));
}

TEST_F(ShippedPurchaseZones, AFirstLaunchOpensGetto1WithACriminalOnEachSpawnPointAndKeepsTheRestClosed) {
  RunFor(1.5f);
  int getto1 = 0;
  for (const auto& e : game().EnemysFree) {
    const EnemyBaseFSM& enemy = Must(e.Get(), "criminal");
    EXPECT_EQ(enemy.RegionThisEnemy(), RegionType::Getto1);
    ++getto1;
  }
  for (BuyComponent* zone : Zones()) {
    const RegionLevelComponent& region = Must(zone->RegionLevel(), "region");
    const bool first = region.Region() == RegionType::Getto1;
    SCOPED_TRACE(std::string(engine::EnumName(region.Region())));
    EXPECT_EQ(region.IsOpen(), first);
    EXPECT_EQ(zone->DataAreaBuy().IsBuy, first);
    // Asks for activity in the hierarchy, so a blocker hidden through one of its parents counts as
    // open too.
    EXPECT_EQ(Blocker(*zone).gameObject().activeInHierarchy(), !first);
    if (first) {
      // Runs only for Getto1's zone and ties the criminals counted above to that region's own
      // number of spawn points.
      EXPECT_EQ(getto1, static_cast<int>(region.PointsSpawn.size()));
    }
  }
  // Pins the count itself. Without it, no criminals and no spawn points would agree at zero, and
  // the comparison above would not run at all if no zone were Getto1's.
  EXPECT_EQ(getto1, 3);
}

}  // namespace
}  // namespace citytest
