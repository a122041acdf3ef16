/*
 * Checks what BrellowHelper and AnalyticsEvents print and send. The fixture puts a recording sink
 * into the engine's services before the test body runs, so each event can be read back as one line
 * of text, while a log capture holds what was printed. The first tests call the helper directly
 * for its printing, its filtering of parameters and its memory of the started level; a
 * parameterised suite then drives AnalyticsEvents and compares only what was sent. Every test
 * builds its own engine and finds the helper through it, so a test that needs a started level has
 * to start one itself.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/Services.h"
#include "framework/records/PlayerData.h"
#include "services/AnalyticsEvents.h"
#include "services/BrellowHelper.h"

namespace {

using engine::log::Level;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Everything the analytics sink received, one line per event: "kind name a=1 b=2".
class Analytics : public ::testing::Test {
 protected:
  Analytics() {
    auto sink = std::make_unique<engine::RecordingAnalytics>();
    // The raw pointer has to be taken before the move, since sink gives up the object on the next
    // line. From then on the services own it and recorded only looks at it.
    recorded = sink.get();
    engine.Module<engine::Services>().SetAnalytics(std::move(sink));
  }

  // Flattens the events in the order they were recorded, so comparing the whole list also catches
  // an extra, missing or reordered event. A custom event "shop" with the pair item and bat becomes
  // "custom shop item=bat"; without parameters the line ends at the name.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const engine::AnalyticsEvent& e : recorded->Events()) {
      std::string line = std::string(engine::AnalyticsKindName(e.kind)) + " " + e.name;
      for (const auto& [name, value] : e.params) line += " " + name + "=" + value;
      out.push_back(line);
    }
    return out;
  }
  // Keeps the text of each captured line whatever its level, so an exact match on this list also
  // fails on an unexpected warning. Where the level matters, tests ask capture itself.
  std::vector<std::string> Console() const {
    std::vector<std::string> out;
    for (const engine::log::LogLine& line : capture.Lines()) out.push_back(line.text);
    return out;
  }

  // Declared ahead of engine, so it is built first and destroyed last and is alive for anything
  // logged while the engine is set up or torn down.
  engine::log::Capture capture;
  engine::Engine engine;
  engine::RecordingAnalytics* recorded = nullptr;
};

// The second pair has a name but an empty value, the third a value but no name. Both still appear
// in the printed text, and neither reaches the sink.
TEST_F(Analytics, ACustomEventIsPrintedWithAllThreePairsAndSentWithTheNamedOnesThatHaveValues) {
  BrellowHelper::Instance(engine).CustomEvent("shop", "item", "bat", "price", {}, "", 2.5f);

  // The whole event is a single log line with line breaks inside it, hence one element here and
  // not four.
  EXPECT_THAT(Console(), ElementsAre("=== BrellowSDK CustomEvent: shop\nitem = bat\nprice = \n = 2.5"));
  EXPECT_TRUE(
      capture.Contains(Level::Info, "=== BrellowSDK CustomEvent: shop\nitem = bat\nprice = \n = 2.5"));
  EXPECT_THAT(Sent(), ElementsAre("custom shop item=bat"));
}

// The second pair is complete, yet it is left out too: an empty first name cuts off the pairs
// after it, not just its own.
TEST_F(Analytics, ACustomEventWithoutAFirstNameIsSentByNameOnly) {
  BrellowHelper::Instance(engine).CustomEvent("tap", "", 1, "later", 2);
  EXPECT_THAT(Sent(), ElementsAre("custom tap"));
}

// The calls that end a level take no level number, so the helper has to remember it. The second
// start replaces level2 with level3, and completing does not clear it, since the failure that
// follows is still sent as level3. The printed text of both endings leaves the level out.
TEST_F(Analytics, LevelEventsArePrintedAndReportOnTheLevelOfTheLastStart) {
  BrellowHelper& helper = BrellowHelper::Instance(engine);
  helper.LevelStart(2);
  helper.LevelStart(3, "mode", "day");
  helper.LevelComplete("coins", 42);
  helper.LevelFailed();

  EXPECT_THAT(Console(), ElementsAre("=== BrellowSDK ProgressionStart: level2\n = \n = \n = ",
                                     "=== BrellowSDK ProgressionStart: level3\nmode = day\n = \n = ",
                                     "=== BrellowSDK ProgressionComplete: \ncoins = 42\n = \n = ",
                                     "=== BrellowSDK ProgressionFailed: \n = \n = \n = "));
  EXPECT_THAT(Sent(), ElementsAre("level_start level2", "level_start level3 mode=day",
                                  "level_complete level3 coins=42", "level_fail level3"));
}

// The logs switch gates the printing alone. The started level is still remembered, or the
// completion could not go out as level1.
TEST_F(Analytics, WithLogsOffNothingIsPrintedAndEverythingIsStillSent) {
  BrellowHelper& helper = BrellowHelper::Instance(engine);
  helper.logs = false;
  helper.CustomEvent("tap");
  helper.LevelStart(1);
  helper.LevelComplete();

  EXPECT_THAT(Console(), IsEmpty());
  EXPECT_THAT(Sent(), ElementsAre("custom tap", "level_start level1", "level_complete level1"));
}

TEST_F(Analytics, ALevelCompleteBeforeAnyStartIsNotSentAndSaysSo) {
  BrellowHelper::Instance(engine).LevelComplete();

  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_TRUE(capture.Contains(Level::Warn,
                               "BrellowHelper: level complete reported before any level start; not sent"));
}

// Instance looks through the scene first, inactive objects included, and creates an object only
// when it finds none. The one it creates is found again by the next call, so repeated calls do not
// pile up wrappers.
TEST_F(Analytics, TheWrapperIsTheOneInTheSceneEvenSwitchedOffOrElseANewObjectNamedAfterIt) {
  engine::GameObject& hidden = engine.scene().CreateGameObject("Analytics");
  auto& inScene = hidden.AddComponent<BrellowHelper>();
  hidden.SetActive(false);
  EXPECT_EQ(&BrellowHelper::Instance(engine), &inScene);

  engine.scene().Destroy(hidden);
  // The frame lets the destruction go through, so that the next lookup can no longer find inScene.
  engine.Frame(1.0f / 60.0f);
  BrellowHelper& made = BrellowHelper::Instance(engine);
  EXPECT_EQ(made.gameObject().GetName(), "BrellowHelper");
  EXPECT_EQ(&BrellowHelper::Instance(engine), &made);
}

// One call into AnalyticsEvents with the complete list of lines it must leave in the sink. The
// name becomes part of the gtest case name, so it must be unique in the suite and keep to letters,
// digits and underscores.
struct GameEvent {
  const char* name;
  std::function<void(engine::Engine&)> send;
  std::vector<std::string> sent;
  friend void PrintTo(const GameEvent& e, std::ostream* os) { *os << e.name; }
};

class GameEvents : public Analytics, public ::testing::WithParamInterface<GameEvent> {};

TEST_P(GameEvents, GoOutWithTheirExactNamesAndParameters) {
  GetParam().send(engine);
  EXPECT_EQ(Sent(), GetParam().sent);
}

// Level counts from zero while the event counts from one: a record at level 2 is sent as level3.
Morvane::PlayerData PlayerAtLevel(int level) {
  Morvane::PlayerData p;
  p.Level = level;
  return p;
}

// Each case runs on a fresh engine, so it must send whatever it depends on itself. The upgrade
// case passes 1 and expects 2, and the upgrade's type is part of the parameter's name: Speed with
// 1 gives Speed_lvl=2.
INSTANTIATE_TEST_SUITE_P(
    Analytics, GameEvents,
    ::testing::Values(GameEvent{"level_start_is_the_record_level_plus_one",
                                [](engine::Engine& e) { AnalyticsEvents::LevelStart(e, PlayerAtLevel(2)); },
                                {"level_start level3"}},
                      GameEvent{"level_complete_reports_the_started_level",
                                [](engine::Engine& e) {
                                  // The start must come first, because a completion without one is
                                  // dropped with a warning.
                                  AnalyticsEvents::LevelStart(e, PlayerAtLevel(0));
                                  AnalyticsEvents::LevelComplete(e);
                                },
                                {"level_start level1", "level_complete level1"}},
                      GameEvent{"first_game_launch",
                                [](engine::Engine& e) { AnalyticsEvents::FirstGameLaunch(e); },
                                {"custom first_game_launch"}},
                      GameEvent{"unlock_names_the_region",
                                [](engine::Engine& e) { AnalyticsEvents::Unlock(e, RegionType::Park2); },
                                {"custom unlock zone_name=Park2"}},
                      GameEvent{"upgrade_speed_after_its_first_purchase",
                                [](engine::Engine& e) { AnalyticsEvents::Upgrade(e, UpgradeType::Speed, 1); },
                                {"custom upgrade Speed_lvl=2"}},
                      GameEvent{"tutorial_started",
                                [](engine::Engine& e) { AnalyticsEvents::TutorialStarted(e); },
                                {"custom tutorial_started"}},
                      GameEvent{"tutorial_steps_one_to_three",
                                [](engine::Engine& e) {
                                  // Stops at 3 because step 4 sends a second event,
                                  // tutorial_completed, after its own; the last case covers that.
                                  for (int step = 1; step <= 3; ++step)
                                    AnalyticsEvents::TutorialStepCompleted(e, step);
                                },
                                {"custom tutorial step_number=1 step_name=catch_criminal",
                                 "custom tutorial step_number=2 step_name=prison",
                                 "custom tutorial step_number=3 step_name=finish_day"}},
                      GameEvent{
                          "tutorial_last_step_then_completed",
                          [](engine::Engine& e) { AnalyticsEvents::TutorialStepCompleted(e, 4); },
                          {"custom tutorial step_number=4 step_name=upgrade", "custom tutorial_completed"}}),
    [](const auto& p) { return std::string(p.param.name); });

// 0 and 5 lie just outside the two ends of the range. The empty list shows that the step is
// checked before anything goes out.
TEST_F(Analytics, ATutorialStepOutsideOneToFourIsRefusedAndNothingIsSent) {
  EXPECT_THROW(AnalyticsEvents::TutorialStepCompleted(engine, 5), std::out_of_range);
  EXPECT_THROW(AnalyticsEvents::TutorialStepCompleted(engine, 0), std::out_of_range);
  EXPECT_THAT(Sent(), IsEmpty());
}

}  // namespace
