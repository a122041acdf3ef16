// The street events the default city ships: its spots, their kinds and the factory's
// entries, as the level and the game's config hold them.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "city/PointSpawnEnemyComponent.h"
#include "city/RegionLevelComponent.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "events/EventLevelDataComponent.h"
#include "events/GeneralEventLevelFactory.h"
#include "framework/records/GameConfig.h"

namespace {

class ShippedEventSpots : public ::testing::Test {
 protected:
  // gtest builds a new fixture for every test, so the config and the level belong to that test's
  // own engine. The level is put into the scene here, which lets the tests find regions and spots
  // without loading a scene.
  ShippedEventSpots() {
    patrol::RegisterGameTypes();
    resources.SetRoot(PATROL_SOURCE_DIR "/assets");
    config = &resources.Load<Morvane::GameConfig>("Configs/GameConfig");
    resources.Instantiate(resources.LoadPrefab("Prefabs/Levels/Level Main"));
  }
  // Null stands for a config without a factory as well as for a kind without an entry, so callers
  // check the result before they read it.
  const EventLevelConfig* Entry(EventLevelType kind) const {
    return config->EventLevelFactory() ? config->EventLevelFactory()->GetConfig(kind) : nullptr;
  }
  // The region a spot belongs to (regions leave the level's hierarchy as they wake).
  static const RegionLevelComponent* RegionOf(const EventLevelDataComponent& spot) {
    return spot.gameObject().GetComponentInParent<RegionLevelComponent>();
  }

  engine::Engine engine;
  // The members are initialised in the order they are declared, so the engine has to stay above
  // this reference, which is taken from it.
  engine::Resources& resources = engine.Module<engine::Resources>();
  Morvane::GameConfig* config = nullptr;
};

TEST_F(ShippedEventSpots, TheFactoryMakesEachKindWithTheCriminalsItNeeds) {
  const std::map<EventLevelType, int> needs = {{EventLevelType::Smokes, 2},
                                               {EventLevelType::DrawsGraffiti, 1},
                                               {EventLevelType::Fight, 2},
                                               {EventLevelType::StealsBag, 1}};
  for (const auto& [kind, count] : needs) {
    const EventLevelConfig* entry = Entry(kind);
    ASSERT_NE(entry, nullptr) << engine::EnumName(kind);
    EXPECT_EQ(entry->CountRegisterCharacter, count) << engine::EnumName(kind);
    // The entry is looked up by kind, and its event is then asked for its own kind. The two
    // disagree if an entry holds the event of another kind.
    EXPECT_EQ(GeneralEventLevelFactory::KindOf(*entry->Event), kind);
  }
  // The loop above has already found entries through the same factory, so null here means that
  // None has no entry, not that the factory is absent.
  EXPECT_EQ(Entry(EventLevelType::None), nullptr);
}

TEST_F(ShippedEventSpots, EveryRegionHasOneOrTwoSpotsOfTwoToFourKindsWithCriminalsStandingOnThem) {
  std::map<const RegionLevelComponent*, int> spotsOf;
  // Every region starts at zero, so one without a spot stays in the map and fails the lower bound
  // at the end.
  for (const RegionLevelComponent* region : engine.scene().FindObjectsOfType<RegionLevelComponent>())
    spotsOf[region] = 0;
  ASSERT_EQ(spotsOf.size(), 10u);
  const auto spots = engine.scene().FindObjectsOfType<EventLevelDataComponent>();
  for (const EventLevelDataComponent* spot : spots) {
    const RegionLevelComponent* region = RegionOf(*spot);
    ASSERT_NE(region, nullptr) << spot->gameObject().GetName();
    ++spotsOf[region];
    const std::vector<EventLevelType>& kinds = spot->EventTypes();
    const std::string where =
        std::string(engine::EnumName(region->Region())) + " " + spot->gameObject().GetName();
    EXPECT_GE(kinds.size(), 2u) << where;
    EXPECT_LE(kinds.size(), 4u) << where;
    // A set drops duplicates, so kinds such as Smokes, Smokes, Fight would give 2 against 3 and
    // fail.
    EXPECT_EQ(std::set<EventLevelType>(kinds.begin(), kinds.end()).size(), kinds.size()) << where;
    // Two is the largest need among the kinds checked above. Smokes with StealsBag lowers it to 1,
    // while Smokes with Fight leaves it at 2.
    int fewest = 2;
    for (EventLevelType kind : kinds) {
      const EventLevelConfig* entry = Entry(kind);
      ASSERT_NE(entry, nullptr) << where << ": " << engine::EnumName(kind);
      if (entry) fewest = std::min(fewest, entry->CountRegisterCharacter);
    }
    ASSERT_NE(spot->AreaEvent(), nullptr) << where;

    // The criminals that start the day inside its area can start at least one of its kinds.
    const glm::vec3 c = spot->transform().position();
    // The spot's scale is read as the full width and depth of its area. A scale of 6 at x = 10
    // takes in points between 7 and 13, edges excluded; height is ignored.
    const glm::vec3 half = spot->transform().localScale() * 0.5f;
    int standing = 0;
    for (const auto& point : region->PointsSpawn) {
      const glm::vec3 p = point->transform().position();
      if (std::abs(p.x - c.x) < half.x && std::abs(p.z - c.z) < half.z) ++standing;
    }
    EXPECT_GE(standing, fewest) << where;
  }
  for (const auto& [region, count] : spotsOf) {
    EXPECT_GE(count, 1) << engine::EnumName(region->Region());
    EXPECT_LE(count, 2) << engine::EnumName(region->Region());
  }
}

}  // namespace
