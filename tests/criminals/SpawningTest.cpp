// Criminals come from the factory's templates, stand in the list at large, and fill a
// region as it opens; the start-up system reports a first launch.
#include <map>
#include <memory>
#include <string>

#include "ContentCopy.h"
#include "CriminalWorld.h"
#include "app/GameTypes.h"
#include "city/PointSpawnEnemyComponent.h"
#include "city/RegionLevelComponent.h"
#include "criminals/GeneralEnemyFactory.h"
#include "criminals/InitGameSystem.h"
#include "engine/assets/Prefab.h"
#include "engine/input/InputModule.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/Services.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/RegionLevelOpenSignal.h"

namespace criminaltest {
namespace {

// Every test here starts with the scene running and the officer in a far corner, about 39 m from
// (2, 0, 3), the point where most of the criminals are spawned.
class Spawning : public CriminalWorld {
 protected:
  void SetUp() override {
    LaySquare();
    Start();
    PutOfficer({-25.0f, 0.0f, -25.0f});
  }
  // A region of Getto1 with three spawn points and one flight area, 10 x 7.5 m.
  RegionLevelComponent& MakeRegion() {
    // The parsed prefab is kept in region_ and not in a local, so it lives as long as the fixture.
    // A second call would replace it.
    region_ = engine::Prefab::FromText(R"({"type": "Prefab", "root": {"name": "Region Test",
        "components": [{"type": "RegionLevelComponent", "fields": {"_region": "Getto1"}}],
        "children": [
          {"name": "Spawn 1", "position": [4, 0, 4], "components": [{"type": "PointSpawnEnemyComponent"}]},
          {"name": "Spawn 2", "position": [8, 0, 4], "components": [{"type": "PointSpawnEnemyComponent"}]},
          {"name": "Spawn 3", "position": [8, 0, 8], "components": [{"type": "PointSpawnEnemyComponent"}]},
          {"name": "Area", "position": [10, 0.5, -5], "scale": [10, 1, 7.5], "components": [
            {"type": "Renderer", "enabled": false}, {"type": "AreaRegionLevelComponent"}]}]}})",
                                       "Region Test.json");
    return Must(resources.Instantiate(*region_).GetComponent<RegionLevelComponent>(), "region");
  }
  const GeneralEnemyFactory& factory() const {
    return Must(dynamic_cast<const GeneralEnemyFactory*>(config().EnemyFactory()), "factory");
  }

 private:
  // Owns the prefab MakeRegion instantiates from; it stays null in tests that never ask for a
  // region.
  std::unique_ptr<engine::Prefab> region_;
};

TEST_F(Spawning, MakesACriminalOfTheRegionsTemplateWithTheFactorysTuning) {
  EnemyBaseFSM& enemy = spawner->SpawnEnemy(RegionType::Park2, {2.0f, 0.0f, 3.0f});
  EXPECT_EQ(enemy.gameObject().GetName(), "Criminal Park2");
  EXPECT_EQ(enemy.RegionThisEnemy(), RegionType::Park2);
  EXPECT_EQ(enemy.PartLevelType(), PartLevelType::Park);
  EXPECT_FLOAT_EQ(Must(enemy.GetComponent<engine::NavMeshAgent>(), "agent").speed, 4.0f);
  // Name, region, part type and agent speed are checked straight after the spawn, but health,
  // prices and scale only after UntilReady, once the new criminal has had frames to start.
  UntilReady();
  EXPECT_FLOAT_EQ(Hp(enemy).HP(), 4.0f);
  EXPECT_FLOAT_EQ(Hp(enemy).HPInitial(), 4.0f);
  EXPECT_FLOAT_EQ(enemy.PriceEnemy, 20.0f);
  EXPECT_FLOAT_EQ(enemy.ExperiencePriceEnemy, 1.0f);
  EXPECT_EQ(enemy.transform().localScale(), glm::vec3(1.0f));
  EXPECT_LT(Flat(enemy.transform().position(), {2.0f, 0.0f, 3.0f}), 0.01f);
}

// The list keeps spawn order, which is what makes "the first of a region" well defined: a and b
// share Getto1 and a point, yet the lookup must give a until a is removed. A region with no
// criminal gives null.
TEST_F(Spawning, KeepsEachCriminalOnceInTheListAtLargeAndFindsTheFirstOfARegion) {
  EnemyBaseFSM& a = spawner->SpawnEnemy(RegionType::Getto1, {2.0f, 0.0f, 3.0f});
  EnemyBaseFSM& b = spawner->SpawnEnemy(RegionType::Getto1, {2.0f, 0.0f, 3.0f});
  EnemyBaseFSM& c = spawner->SpawnEnemy(RegionType::City1, {6.0f, 0.0f, 3.0f});
  EXPECT_NE(&a, &b) << "two spawns at one point are two criminals";
  ASSERT_EQ(data().EnemysFree.size(), 3u);
  EXPECT_EQ(spawner->GetEnemy(RegionType::Getto1), &a);
  EXPECT_EQ(spawner->GetEnemy(RegionType::City1), &c);
  EXPECT_EQ(spawner->GetEnemy(RegionType::Park1), nullptr);
  spawner->RemoveEnemyFree(a);
  // The second removal finds nothing and must leave the others alone: the list goes from 3 to 2,
  // not to 1, and b becomes the first of Getto1.
  spawner->RemoveEnemyFree(a);
  EXPECT_EQ(data().EnemysFree.size(), 2u);
  EXPECT_EQ(spawner->GetEnemy(RegionType::Getto1), &b);
}

TEST_F(Spawning, DestroysACriminalOutOfItsStateAndTheSceneAtTheEndOfTheFrame) {
  EnemyBaseFSM& enemy = Criminal({2.0f, 0.0f, 3.0f});
  // Handles are used because they turn null when their target dies, while the plain reference
  // would dangle after the frame that destroys the criminal.
  engine::Handle<EnemyBaseFSM> handle = &enemy;
  engine::Handle<State> state = enemy.CurrentState();
  spawner->DestroyEnemy(enemy);
  // Leaving the list is immediate, but the object itself lasts until the frame ends, so lookups
  // already miss a criminal that still exists in the scene.
  EXPECT_TRUE(data().EnemysFree.empty());
  Frames(1);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(state.Get(), nullptr);
}

TEST(EnemyFactoryChoice, PicksEachOfARegionsTemplatesEquallyOftenAndOnlyThose) {
  // The factory and prefab files name their types as text, so the types have to be registered
  // before anything is loaded.
  patrol::RegisterGameTypes();
  ContentCopy content("two_templates");
  content.Write(
      "Prefabs/Criminals/Criminal Getto1 B",
      {{"type", "Prefab"}, {"root", {{"prefab", "Prefabs/Criminals/Criminal Getto1"}, {"name", "B"}}}});
  nlohmann::json factory = content.Read("Configs/EnemyFactory");
  // The new entry is a copy of the first one with only the prefab changed, so both serve the same
  // region with the same settings. The picks below rely on that first entry being for Getto1.
  nlohmann::json second = factory["fields"]["_enemys"][0];
  second["Enemy"] = "Prefabs/Criminals/Criminal Getto1 B";
  factory["fields"]["_enemys"].push_back(second);
  content.Write("Configs/EnemyFactory", factory);

  engine::Engine engine;
  auto& resources = engine.Module<engine::Resources>();
  // The root must point at the edited copy before the load, or the factory would be read without
  // its second entry.
  resources.SetRoot(content.root());
  const auto& twice = resources.Load<GeneralEnemyFactory>("Configs/EnemyFactory");
  std::map<std::string, int> seen;
  constexpr int kPicks = 8000;
  for (int i = 0; i < kPicks; ++i) {
    const EnemyConfig* c = twice.GetConfig(RegionType::Getto1);
    ASSERT_NE(c, nullptr);
    // Picks are counted by prefab path, the one thing that differs between the two entries.
    ++seen[c->Enemy->path()];
  }
  // Exactly two paths shows both that each template turns up and that no other region's template
  // does. The counts may then lie between 3775 and 4225, since 5 * 45 = 225.
  ASSERT_EQ(seen.size(), 2u);
  // Half each, within five standard deviations (sqrt(8000 / 4) = 45).
  for (const auto& [path, count] : seen) EXPECT_NEAR(count, kPicks / 2, 5 * 45) << path;
  EXPECT_EQ(twice.GetConfig(RegionType::Getto4), nullptr) << "a region the level lacks has no entry";
  // The choice is random, so one lookup could be right by luck; fifty make sure that a config
  // picked for City1 is traced back to City1.
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(twice.BelongingOf(*twice.GetConfig(RegionType::City1)).region, RegionType::City1);
}

TEST_F(Spawning, OpensARegionWithOneCriminalPerSpawnPointAndItsFlightPointsASecondLater) {
  RegionLevelComponent& region = MakeRegion();
  ASSERT_EQ(region.PointsSpawn.size(), 3u);
  ASSERT_EQ(region.AreasPoint.size(), 1u);
  EXPECT_EQ(region.transform().parent(), nullptr) << "a region leaves the level's hierarchy";
  // Points already held for Getto1 are dropped, so whatever appears in this list later comes from
  // the region under test.
  data().RegionAIPoints[RegionType::Getto1].clear();

  // Announced while closed, nothing happens.
  engine.Module<engine::SignalBus>().Get<RegionLevelOpenSignal>().Dispatch(&region);
  // The dispatch above carries the region itself, so the empty list shows that its open flag
  // decides, not the signal alone.
  EXPECT_TRUE(data().EnemysFree.empty());

  region.OpenRegion();
  EXPECT_TRUE(region.IsOpen());
  // The 0.05 s delay has to run out between the second and the fourth frame: after two the list is
  // still empty, after four it is full.
  Frames(2);
  EXPECT_TRUE(data().EnemysFree.empty()) << "the region announces itself 0.05 s later";
  Frames(2);
  ASSERT_EQ(data().EnemysFree.size(), 3u);
  // Criminal i is compared with point i, so the spawn order must follow PointsSpawn as well as the
  // number of points.
  for (std::size_t i = 0; i < 3; ++i) {
    const EnemyBaseFSM& enemy = Must(data().EnemysFree[i].Get(), "criminal");
    EXPECT_EQ(enemy.RegionThisEnemy(), RegionType::Getto1);
    EXPECT_LT(
        Flat(enemy.transform().position(), Must(region.PointsSpawn[i].Get(), "point").transform().position()),
        0.01f);
  }
  EXPECT_TRUE(data().RegionAIPoints[RegionType::Getto1].empty());
  // The two runs close in on the one-second delay: nothing after 0.9 s, everything after 1.1 s.
  RunFor(0.9f);
  EXPECT_TRUE(data().RegionAIPoints[RegionType::Getto1].empty());
  RunFor(0.2f);
  const std::vector<glm::vec3>& laid = data().RegionAIPoints[RegionType::Getto1];
  // The points run in rows of 51 along z, and x moves on after each row, so laid[1] is the next in
  // z and laid[51] the next in x. The corner is the centre less half the scale: 10 - 5 = 5 and -5
  // - 3.75 = -8.75. The steps are 0.16 in z and 0.2 in x.
  ASSERT_EQ(laid.size(), 50u * 51u) << "the whole area lies on the square";
  EXPECT_EQ(laid.front(), glm::vec3(5.0f, 0.0f, -8.75f)) << "from the area's minimum corner";
  EXPECT_NEAR(laid[1].z - laid[0].z, 8.0f / 50.0f, 1e-5f);
  EXPECT_NEAR(laid[51].x - laid[0].x, 10.0f / 50.0f, 1e-5f);
}

// The start-up chores. The first launch is reported once: a record that has been through a
// start is saved with the flag set (by the upgrades at every start; here by hand).
class StartUp : public support::GameScene {
 protected:
  StartUp() {
    auto sink = std::make_unique<engine::RecordingAnalytics>();
    // The raw pointer is taken before the move, because the unique_ptr is empty once the services
    // own the sink.
    recorded = sink.get();
    engine.Module<engine::Services>().SetAnalytics(std::move(sink));
  }
  int Reports() const {
    int n = 0;
    // The comparison adds 1 for a matching event and 0 for others, so different events do not
    // disturb the count.
    for (const engine::AnalyticsEvent& e : recorded->Events()) n += e.name == "first_game_launch";
    return n;
  }
  // Not owned: valid for as long as the engine's services keep the sink installed in the
  // constructor.
  engine::RecordingAnalytics* recorded = nullptr;
};

TEST_F(StartUp, PublishesTheJoystick) {
  StartScene([&] { MakeSystem<InitGameSystem>("InitGameSystem", MakeGame()); });
  // Addresses are compared, so the game data must point at the input module's own joystick and not
  // at a copy.
  EXPECT_EQ(bootstrap().GameData()->Joystick, &engine.Module<engine::InputModule>().joystick());
}

TEST_F(StartUp, ReportsAFirstLaunchForANewRecordAndNotOnceTheRecordSavedTheFlag) {
  StartScene([&] { MakeSystem<InitGameSystem>("InitGameSystem", MakeGame()); });
  EXPECT_EQ(Reports(), 1);
  // Despite its name, true means that the first launch is already behind this record. It must be
  // set before SaveGame, since the second start goes by what was saved.
  bootstrap().PlayerData()->IsFirstOpenGame = true;
  bootstrap().SaveGame();
  engine.scene().Clear();
  Frames(1);
  StartScene([&] { MakeSystem<InitGameSystem>("InitGameSystem", MakeGame()); });
  EXPECT_TRUE(bootstrap().PlayerData()->IsFirstOpenGame);
  // The recorder is not emptied between the two starts, so a total that is still 1 means the
  // second start reported nothing.
  EXPECT_EQ(Reports(), 1);
}

}  // namespace
}  // namespace criminaltest
