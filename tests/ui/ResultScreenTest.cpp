// The result screen of the shipped game: what it shows of the day once its backdrop is in,
// the districts' crime rates, and the one button that pays the day and starts the next.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "criminals/CrimeRateSystem.h"
#include "criminals/PartLevelComponent.h"
#include "framework/records/PartLevelType.h"
#include "support/ShippedDay.h"
#include "ui/CrimeRateUIComponent.h"
#include "ui/ResultSystem.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;

// Plays a shipped day to its end and checks the figures, district bars and colours shown, then
// presses the button and follows the restart into the next day. DayTo does the playing and
// UntilNextDay waits for the launch counter to move. The screen opens at once but its content
// appears about a second later, so tests that use the button first run 1.1 s. Pay, experience and
// the player's level are checked after the press, while the completed level is already counted
// when the screen opens.
class ResultScreen : public support::ShippedDay {
 protected:
  // Plays a day from `saved` to the result screen with `jailed` criminals in their cells.
  void DayTo(const Morvane::PlayerData& saved, int jailed) {
    Launch(saved);
    RunFor(1.1f);
    Jail(jailed);
    EndTheDay();
  }
  ResultSystem& system() const { return *bootstrap().GetSystem<ResultSystem>(); }
  std::string Text(engine::UIText* text) const { return Must(text, "text").text(); }
  engine::UIButton& Next() const { return Must(result().Next(), "button"); }
  engine::GameObject& Content() const { return Must(result().UIContent(), "content"); }
  // Frames until the scene has restarted, at most a few seconds.
  void UntilNextDay() {
    // The counter is read on entry, so this must be called before the restart happens; afterwards
    // it would wait for yet another one until the frame limit.
    const int before = launches;
    for (int frame = 0; frame < 300 && launches == before; ++frame) Frames(1);
    Frames(1);  // the new scene's start-up
  }
  CrimeRateUIComponent& Widget(PartLevelType type) const {
    for (CrimeRateUIComponent* w : Content().GetComponentsInChildren<CrimeRateUIComponent>(true))
      if (w->PartLevelType() == type) return *w;
    // Throwing ends the test with the district's name when its widget is missing.
    throw std::logic_error("no widget for " + std::string(engine::EnumName(type)));
  }
};

TEST_F(ResultScreen, SumsUpTheDayOnceItsBackdropHasFadedIn) {
  DayTo(Morvane::PlayerData{}, 4);
  EXPECT_TRUE(result().IsOpen());
  EXPECT_FALSE(Content().activeSelf());
  EXPECT_EQ(Text(result().Day()), "DAY 1");
  EXPECT_EQ(Text(result().Experience()), "4");
  // Four arrests pay 12, which is 3 each, and bring 4 experience, 1 each.
  EXPECT_EQ(Text(result().MoneyReward()), "12");
  EXPECT_EQ(Text(result().CriminalsArrested()), "4");
  EXPECT_EQ(player().Level, 1);
  EXPECT_THAT(LevelEvents(), ElementsAre("start level1", "complete level1"));

  // Brackets the fade: the content is still hidden at 0.9 s and shown at 1.1 s.
  RunFor(0.9f);
  EXPECT_FALSE(Content().activeSelf());
  RunFor(0.2f);
  EXPECT_TRUE(Content().activeSelf());
  EXPECT_FLOAT_EQ(Must(result().BlackScreen(), "backdrop").alpha(), ResultSystem::BLACK_SCREEN_ALPHA);
}

TEST_F(ResultScreen, DistrictBarsTurnFromTheMorningsColourToTheEveningsAndReadTheEveningsShare) {
  // A district's full share is a third of the maximum rate, so share * 0.25f should read as 25%.
  const float share = CrimeRateSystem::MAX_CRIME_RATE_LEVEL / 3.0f;
  Morvane::PlayerData saved;
  saved.CrimeRatePartsLevel = {{PartLevelType::Getto, share * 0.5f},
                               {PartLevelType::City, share * 0.25f},
                               {PartLevelType::Park, share}};
  Launch(saved);
  RunFor(1.1f);
  // The day's arrests in Getto halved what was left of its rate.
  for (const auto& handle : game().PartsLevel) {
    PartLevelComponent& district = Must(handle.Get(), "district");
    // Written straight to the district, so the evening value is exact and does not depend on what
    // an arrest takes off.
    if (district.PartLevelType() == PartLevelType::Getto) district.CurrentCrimeRate = share * 0.25f;
  }
  EndTheDay();
  // Stops at the first frame with content, while the bars still have the morning's colour; a fixed
  // wait could land in the middle of the tween.
  for (int frame = 0; frame < 120 && !Content().activeSelf(); ++frame) Frames(1);
  ASSERT_TRUE(Content().activeSelf());
  struct Bar {
    PartLevelType district;
    glm::vec4 morning, evening;
    const char* text;
  };
  const ResultSystem& colours = system();
  // Getto goes from 50% to 25%, so yellow turns green. City stays at 25% and Park at 100%, so
  // their colours must not change. The text shows the evening's share from the start.
  const Bar bars[] = {{PartLevelType::Getto, colours.Yellow(), colours.Green(), "25%"},
                      {PartLevelType::City, colours.Green(), colours.Green(), "25%"},
                      {PartLevelType::Park, colours.Red(), colours.Red(), "100%"}};
  for (const Bar& bar : bars) {
    SCOPED_TRACE(std::string(engine::EnumName(bar.district)));
    EXPECT_EQ(Must(Widget(bar.district).ProgressBar(), "bar").color(), bar.morning);
    EXPECT_EQ(Text(Widget(bar.district).CrimeRate()), bar.text);
  }
  RunFor(ResultSystem::DURATION_CRIME_RATE_COLOR + 0.05f);
  for (const Bar& bar : bars) {
    SCOPED_TRACE(std::string(engine::EnumName(bar.district)));
    // A tween lands on its end within a rounding step.
    const glm::vec4 colour = Must(Widget(bar.district).ProgressBar(), "bar").color();
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(colour[c], bar.evening[c], 1e-6f);
  }
}

TEST_F(ResultScreen, ColoursAShareRedAboveSeventyYellowAboveThirtyAndGreenAtThirtyOrLess) {
  DayTo(Morvane::PlayerData{}, 3);
  const ResultSystem& s = system();
  // The limits belong to the lower band: 30 is still green and 70 still yellow, while half a point
  // more moves up.
  const std::pair<float, glm::vec4> cases[] = {{0.0f, s.Green()},   {30.0f, s.Green()}, {30.5f, s.Yellow()},
                                               {70.0f, s.Yellow()}, {70.5f, s.Red()},   {100.0f, s.Red()}};
  for (const auto& [percent, colour] : cases) EXPECT_EQ(s.GetColorFromCrameRate(percent), colour) << percent;
  // Without this, the table above would also pass if two bands had the same colour.
  EXPECT_NE(s.Red(), s.Yellow());
  EXPECT_NE(s.Yellow(), s.Green());
}

TEST_F(ResultScreen, TheButtonPaysTheDayOnceHoweverOftenItIsPressed) {
  Morvane::PlayerData saved;
  saved.IsFirstOpenGame = true;  // a returning player: no start money on either day
  DayTo(saved, 4);
  RunFor(1.1f);
  const std::int32_t moneyBefore = player().Money;
  // Forgets earlier payments, so the list afterwards holds the day's pay alone.
  money.clear();
  Tap(Next());
  // The second tap comes with no frame in between and the third 0.3 s later, so both an immediate
  // and a late repeat are covered.
  Tap(Next());
  EXPECT_FALSE(Next().interactable());
  RunFor(0.3f);
  Tap(Next());
  UntilNextDay();
  EXPECT_EQ(launches, 2);
  EXPECT_THAT(money, ElementsAre(12.0f));
  EXPECT_EQ(player().Money, moneyBefore + 12);
  EXPECT_EQ(player().CurrentExperince, 4.0f);
  EXPECT_EQ(player().LevelPlayer, 2);
  // Time for a second restart to show itself, had the extra taps queued one.
  RunFor(2.0f);
  EXPECT_EQ(launches, 2);
}

TEST_F(ResultScreen, EachDayStartsFromTheSavedRecordWithTheDayCountedAndReportsItsLevel) {
  DayTo(Morvane::PlayerData{}, 3);
  RunFor(1.1f);
  Tap(Next());
  UntilNextDay();
  EXPECT_THAT(states, ElementsAre("Game", "Result", "Game"));
  const Morvane::PlayerData second = Saved();
  // DayWorking counts finished days, so a stored 1 is shown as "DAY 2" on the next result screen.
  EXPECT_EQ(second.DayWorking, 1);
  EXPECT_EQ(second.Level, 1);
  EXPECT_EQ(second.LevelPlayer, 2);
  EXPECT_EQ(player().DayWorking, 1);

  RunFor(1.1f);
  // Uses the plan of the day now running instead of assuming the first day's number.
  Jail(player().TargetCoughtCriminals);
  EndTheDay();
  EXPECT_EQ(Text(result().Day()), "DAY 2");
  RunFor(1.1f);
  Tap(Next());
  UntilNextDay();
  EXPECT_EQ(Saved().DayWorking, 2);
  EXPECT_EQ(Saved().Level, 2);
  // The last entry comes from the third launch: two completed levels are stored, so it starts
  // level 3.
  EXPECT_THAT(LevelEvents(), ElementsAre("start level1", "complete level1", "start level2", "complete level2",
                                         "start level3"));
}

}  // namespace
}  // namespace uitest
