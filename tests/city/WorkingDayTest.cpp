// The working day in the shipped game: the plan fixed a second after the start from the
// criminals then at large, the day's progress on the HUD, the end-of-day pad shown once the
// plan is met, and the day ended by standing on it.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "city/WorkingDayZoneComponent.h"
#include "criminals/CrimeRateSystem.h"
#include "engine/signals/SignalBus.h"
#include "framework/records/PartLevelType.h"
#include "framework/signals/FinishWorkingDaySignal.h"
#include "support/ShippedDay.h"

namespace citytest {
namespace {

using ::testing::ElementsAre;

class WorkingDay : public support::ShippedDay {
 protected:
  // A record whose Getto district has been cleaned up to nothing: the day starts with its
  // criminals taken away by the crime rate, so nobody is at large.
  static Morvane::PlayerData QuietGetto() {
    Morvane::PlayerData saved;
    saved.CrimeRatePartsLevel[PartLevelType::Getto] = 0.0f;
    return saved;
  }
  std::string Progress() const { return Must(hud().ResultCaughtCriminals(), "progress text").text(); }
  float Fill() const { return Must(hud().CaughtCriminals(), "progress bar").fillAmount(); }
  ProgressBarUIComponent& Ring() const {
    return Must(Must(pad().GetComponent<WorkingDayZoneComponent>(), "pad").ProgressBar(), "ring");
  }
  void Finish() { engine.Module<engine::SignalBus>().Get<FinishWorkingDaySignal>().Dispatch(); }
};

TEST_F(WorkingDay, FixesThePlanASecondAfterTheStartAtTheCriminalsThenAtLarge) {
  Morvane::PlayerData saved;
  saved.TargetCoughtCriminals = 7;  // yesterday's plan
  Launch(saved);
  RunFor(0.9f);
  EXPECT_EQ(player().TargetCoughtCriminals, 7);
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_TRUE(pad().activeSelf());  // zones start shown
  const std::size_t atLarge = game().EnemysFree.size();

  RunFor(0.2f);
  EXPECT_EQ(atLarge, 3u);  // a first day: Getto1's three spawn points
  EXPECT_EQ(player().TargetCoughtCriminals, 3);
  EXPECT_EQ(Progress(), "0/3");
  EXPECT_FALSE(pad().activeSelf());

  // A criminal taken to prison leaves the list; the day's plan stays what it was.
  game().EnemysFree.pop_back();
  RunFor(2.0f);
  EXPECT_EQ(player().TargetCoughtCriminals, 3);
}

struct Step {
  int jailed;
  const char* text;
  float fill;
  bool padShown;
};
struct Plan {
  const char* name;
  bool quietGetto;
  std::vector<Step> steps;
};

class WorkingDayProgress : public WorkingDay, public ::testing::WithParamInterface<Plan> {};

TEST_P(WorkingDayProgress, ShowsJailedOverPlanAndThePadOnlyOnceThePlanIsMet) {
  if (GetParam().quietGetto)
    Launch(QuietGetto());
  else
    Launch(Morvane::PlayerData{});
  RunFor(1.1f);
  int jailed = 0;
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE(step.text);
    Jail(step.jailed - jailed);
    jailed = step.jailed;
    EXPECT_EQ(game().CurrentCountCoughtCriminals, step.jailed);
    EXPECT_EQ(Progress(), step.text);
    EXPECT_FLOAT_EQ(Fill(), step.fill);
    EXPECT_EQ(pad().activeSelf(), step.padShown);
  }
}

INSTANTIATE_TEST_SUITE_P(Plans, WorkingDayProgress,
                         ::testing::Values(Plan{"ThreeAtLarge",
                                                false,
                                                {{0, "0/3", 0.0f, false},
                                                 {1, "1/3", 1.0f / 3.0f, false},
                                                 {2, "2/3", 2.0f / 3.0f, false},
                                                 {3, "3/3", 1.0f, true},
                                                 {4, "4/3", 1.0f, true}}},
                                           // Met from the start: the bar reads full and the pad stays.
                                           Plan{"NobodyAtLarge", true, {{0, "0/0", 1.0f, true}}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(WorkingDay, TheRingFillsOnThePadKeepsItsFillWhileTheOfficerIsOffAndEndsTheDayWhenFull) {
  Launch(QuietGetto());
  RunFor(1.1f);
  ASSERT_TRUE(pad().activeSelf());
  WalkOntoPad();
  while (Ring().CurrentValue() < 0.3f) Frames(1);
  WalkOffPad();
  const float left = Ring().CurrentValue();
  EXPECT_GT(left, 0.3f);
  EXPECT_LT(left, 1.0f);
  RunFor(1.0f);
  EXPECT_EQ(Ring().CurrentValue(), left);
  EXPECT_EQ(bootstrap().GetCurrentGamestateID(), Morvane::GameStateID::Game);

  WalkOntoPad();
  float last = Ring().CurrentValue();
  EXPECT_GE(last, left);  // it goes on from where it stopped
  for (int frame = 0; frame < 120 && bootstrap().GetCurrentGamestateID() == Morvane::GameStateID::Game;
       ++frame) {
    Frames(1);
    EXPECT_GE(Ring().CurrentValue(), last);
    last = Ring().CurrentValue();
  }
  EXPECT_EQ(Ring().CurrentValue(), 1.0f);
  EXPECT_EQ(bootstrap().GetCurrentGamestateID(), Morvane::GameStateID::Result);
}

TEST_F(WorkingDay, AFullRingEndsTheDayOnceCountingItAndSavingIt) {
  Launch(Morvane::PlayerData{});
  int finishes = 0;
  engine.Module<engine::SignalBus>().Get<FinishWorkingDaySignal>().AddListener([&finishes] { ++finishes; },
                                                                               -1);
  RunFor(1.1f);
  Finish();  // nobody jailed yet: the day goes on
  EXPECT_EQ(player().DayWorking, 0);
  EXPECT_THAT(states, ElementsAre("Game"));

  Jail(3);
  EndTheDay();
  EXPECT_THAT(states, ElementsAre("Game", "Result"));
  EXPECT_EQ(finishes, 2);
  EXPECT_EQ(player().DayWorking, 1);
  EXPECT_EQ(Saved().DayWorking, 1);

  // Off the full ring and back on while the result shows: the day was counted already.
  WalkOffPad();
  WalkOntoPad();
  RunFor(0.5f);
  EXPECT_EQ(finishes, 3);  // the full ring spoke again
  EXPECT_EQ(player().DayWorking, 1);
  EXPECT_THAT(states, ElementsAre("Game", "Result"));
}

}  // namespace
}  // namespace citytest
