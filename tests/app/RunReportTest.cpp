// The run report of a scene whose state the test knows: the fields a balance script or a
// done-when check reads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

#include "app/RunReport.h"
#include "app/RunTally.h"
#include "autopilot/Autopilot.h"
#include "city/RegionLevelComponent.h"
#include "criminals/CriminalWorld.h"
#include "criminals/NearestCriminalSystem.h"
#include "criminals/PartLevelComponent.h"
#include "engine/input/InputModule.h"
#include "framework/records/PlayerData.h"
#include "player/StackCharacterComponent.h"

namespace {

// Builds a small criminals' world, publishes districts in the player data by hand, and compares
// the JSON from patrol::RunReport with what each test put there. The tally learns only from frames
// stepped through Frame, which observes the engine after the scene has advanced. Report joins that
// history with the scene as it stands at the call. A test therefore changes the world, steps
// Frame, and only then reads what builds up over a run, such as arrests or pointer targets.
class RunReportOf : public criminaltest::CriminalWorld {
 protected:
  void SetUp() override {
    LaySquare();
    // The criminals' world with the pointer's tracker after them, as the game's scene has it.
    StartScene([&] {
      engine::GameObject& game = MakeGame();
      MakeStateTicker();
      MakeSystem<SpawnPlayerSystem>("SpawnPlayerSystem", game);
      spawner = &MakeSystem<EnemySpawnSystem>("EnemySpawnSystem", game);
      MakeSystem<PointsAISystem>("PointsAISystem", game);
      MakeSystem<AIEnemySystem>("AIEnemySystem", game);
      MakeSystem<RegionsLevelSystem>("RegionsLevelSystem", game);
      tracker = &MakeSystem<NearestCriminalSystem>("NearestCriminalSystem", game);
    });
    UntilReady();
  }
  // A district root with its regions below it, published as the level spawning does.
  PartLevelComponent& District(PartLevelType type,
                               std::initializer_list<std::pair<RegionType, bool>> regions) {
    Begin();
    engine::GameObject& root = engine.scene().CreateGameObject("District " + engine::EnumName(type));
    auto& part = root.AddComponent<PartLevelComponent>();
    support::SetField(part, "_partLevelType", type);
    // Keeps the regions in the order given, so they can be published after the root, once End has
    // been called.
    std::vector<RegionLevelComponent*> made;
    for (const auto& [region, open] : regions) {
      engine::GameObject& go = engine.scene().CreateGameObject(engine::EnumName(region), &root.transform());
      auto& r = go.AddComponent<RegionLevelComponent>();
      support::SetField(r, "_region", region);
      r.SetIsOpen(open);
      made.push_back(&r);
    }
    End();
    data().PartsLevel.emplace_back(&part);
    for (RegionLevelComponent* r : made) data().RegionsLevel.emplace_back(r);
    return part;
  }
  nlohmann::json Report() {
    patrol::Options options;
    options.noAnalytics = true;
    return patrol::RunReport(options, engine, 0, "/nowhere", tally);
  }
  void Frame() {
    Frames(1);
    tally.Observe(engine);
  }
  patrol::RunTally tally;
  NearestCriminalSystem* tracker = nullptr;
};

TEST_F(RunReportOf, ASceneShowsCriminalsAtLargeByDistrictAndRegionRatesOpenRegionsAndTheStack) {
  PartLevelComponent& getto =
      District(PartLevelType::Getto, {{RegionType::Getto1, true}, {RegionType::Getto2, false}});
  District(PartLevelType::City, {{RegionType::City1, false}});
  getto.StartCrimeRate = 33.333332f;
  getto.CurrentCrimeRate = 22.222221f;
  bootstrap().PlayerData()->CrimeRatePartsLevel[PartLevelType::Getto] = 22.222221f;
  // Without a region argument a criminal belongs to Getto1. These four make three in Getto1 and
  // one in City1; arresting one later leaves 2 + 1 = 3 at large.
  Criminal({10.0f, 0.0f, 10.0f});
  Criminal({-10.0f, 0.0f, 10.0f});
  Criminal({10.0f, 0.0f, -10.0f}, RegionType::City1);
  EnemyBaseFSM& caught = Criminal({-10.0f, 0.0f, -10.0f});

  nlohmann::json r = Report();
  EXPECT_EQ(r["arrests"], 0);
  EXPECT_EQ(
      r["officer"]["stack"],
      (nlohmann::json{{"count", 0}, {"capacity", 1}, {"label", ""}, {"items", nlohmann::json::array()}}));

  // The two calls feed different fields: the mark takes the criminal out of the at-large counts,
  // and entering the stack is what counts as an arrest. The Frame after them lets the tally see
  // it.
  caught.MarkArrested();
  Must(officer().Stack(), "stack").AddItem(&caught);
  Frame();
  r = Report();
  EXPECT_EQ(r["arrests"], 1);
  // This refers into r, so r must keep its value while the stack is being checked.
  const nlohmann::json& stack = r["officer"]["stack"];
  EXPECT_EQ(stack["count"], 1);
  EXPECT_EQ(stack["capacity"], 1);
  EXPECT_EQ(stack["label"], "MAX");
  ASSERT_EQ(stack["items"].size(), 1u);
  EXPECT_EQ(stack["items"][0]["id"], caught.gameObject().GetInstanceID());
  EXPECT_EQ(stack["items"][0]["region"], "Getto1");
  EXPECT_EQ(r["officer"]["state"], "IdlePlayerState");
  EXPECT_EQ(r["criminals"]["atLarge"], 3);
  // Closed regions are listed too, even with nobody in them: Getto2 appears with 0 and City1 with
  // 1, while regionsOpen names only Getto1.
  EXPECT_EQ(r["criminals"]["districts"],
            (nlohmann::json{{"Getto", {{"atLarge", 2}, {"regions", {{"Getto1", 2}, {"Getto2", 0}}}}},
                            {"City", {{"atLarge", 1}, {"regions", {{"City1", 1}}}}}}));
  EXPECT_EQ(r["regionsOpen"], nlohmann::json::array({"Getto1"}));
  EXPECT_FLOAT_EQ(r["crimeRates"]["Getto"]["start"].get<float>(), 33.333332f);
  EXPECT_FLOAT_EQ(r["crimeRates"]["Getto"]["current"].get<float>(), 22.222221f);
  EXPECT_FLOAT_EQ(r["crimeRates"]["Getto"]["saved"].get<float>(), 22.222221f);
  // Only Getto was given an entry in CrimeRatePartsLevel, so a district with no saved rate reports
  // null rather than 0.
  EXPECT_EQ(r["crimeRates"]["City"]["saved"], nullptr);
  // Nobody but the test holds the stick.
  EXPECT_EQ(r["autopilot"], nullptr);
}

TEST_F(RunReportOf, ArrestsCountEveryPrisonerThatEnteredTheStackThroughDeliveries) {
  // Room for two lets both prisoners of a round ride together. A frame follows each change, so the
  // tally sees the stack go 1, 2, 0 and then 1, 2, 0 again. Two rounds of two give 4, although the
  // stack is empty when the report is made.
  Must(officer().Stack(), "stack").UpdateMaxItemInStack(2);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 2; ++i) {
      EnemyBaseFSM& c = Criminal({static_cast<float>(3 * i), 0.0f, 12.0f});
      c.MarkArrested();
      officer().Stack()->AddItem(&c);
      Frame();
    }
    officer().Stack()->ClearStack();  // the delivery
    Frame();
  }
  EXPECT_EQ(Report()["arrests"], 4);
}

TEST_F(RunReportOf, ThePointerShowsItsTargetAndEveryCriminalItLedToInTurn) {
  EXPECT_EQ(Report()["pointer"]["targets"], nlohmann::json::array());
  EnemyBaseFSM& first = Criminal({8.0f, 0.0f, 2.0f});
  EnemyBaseFSM& second = Criminal({-12.0f, 0.0f, 6.0f});
  // RunFor waits out the tracker's initial delay without observing; the Frame after it is what
  // shows the tally the first target.
  RunFor(NearestCriminalSystem::DELAY_FIRST_TARGET);
  Frame();
  nlohmann::json pointer = Report()["pointer"];
  EXPECT_EQ(pointer["target"]["id"], first.gameObject().GetInstanceID());
  ASSERT_EQ(pointer["targets"].size(), 1u);
  EXPECT_EQ(pointer["targets"][0]["id"], first.gameObject().GetInstanceID());

  first.MarkArrested();
  // The test marks the arrest itself, so it must also ask for the new target. The list then keeps
  // the first criminal at index 0 and gains the second at index 1, while target shows only the
  // current one.
  tracker->FindNearestCriminal();  // as the arrest does
  Frame();
  pointer = Report()["pointer"];
  EXPECT_EQ(pointer["target"]["id"], second.gameObject().GetInstanceID());
  ASSERT_EQ(pointer["targets"].size(), 2u);
  EXPECT_EQ(pointer["targets"][1]["id"], second.gameObject().GetInstanceID());
  EXPECT_EQ(pointer["targets"][1]["name"], second.gameObject().GetName());
  // Without a HUD there is no arrow to show or hide.
  EXPECT_EQ(pointer["shown"], nullptr);
}

TEST_F(RunReportOf, AnAutopilotRunShowsWhatTheBotIsAfter) {
  EnemyBaseFSM& near = Criminal({9.0f, 0.0f, 3.0f});
  // The input module takes ownership of the bot. With the bot as input source the autopilot block
  // is filled, where the test's own stick leaves it null. One frame is enough for it to choose a
  // target and plan one path.
  engine.Module<engine::InputModule>().SetSource(std::make_unique<autopilot::Autopilot>(engine));
  Frame();
  const nlohmann::json pilot = Report()["autopilot"];
  EXPECT_EQ(pilot["goal"], "chase");
  EXPECT_EQ(pilot["phase"], "approach");
  EXPECT_EQ(pilot["target"]["name"], near.gameObject().GetName());
  EXPECT_EQ(pilot["target"]["region"], "Getto1");
  EXPECT_EQ(pilot["arrests"], 0);
  EXPECT_EQ(pilot["pathsPlanned"], 1);
}

}  // namespace
