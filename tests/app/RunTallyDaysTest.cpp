// The run's own account of its working days, kept from outside the game while a hand on the
// stick plays the shipped game: what each day started with, what its restart saved.
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/RunTally.h"
#include "player/PlayerDataComponent.h"
#include "support/ShippedDay.h"

namespace {

using ::testing::ElementsAre;

constexpr glm::vec2 kEndOfDayPad{-12.0f, -3.0f};

class TallyOfDays : public support::ShippedDay {
 protected:
  void Frame() {
    Frames(1);
    tally.Observe(engine);
    ++played;
  }
  void PlayFor(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) Frame();
  }
  // Jails the day's plan, walks onto the end-of-day pad, waits for the result's button and
  // taps it; returns once the next day's scene has loaded.
  void PlayTheDay() {
    PlayFor(1.1f);
    plans.push_back(player().TargetCoughtCriminals);
    Jail(player().TargetCoughtCriminals);
    for (int i = 0; i < 900 && bootstrap().GetCurrentGamestateID() != Morvane::GameStateID::Result; ++i) {
      const glm::vec3 at = Must(game().PlayerData.Get(), "officer").transform().position();
      const glm::vec2 to = kEndOfDayPad - glm::vec2(at.x, at.z);
      Stick(glm::length(to) > 0.3f ? glm::normalize(to) : glm::vec2(0.0f));
      Frame();
    }
    Stick({0.0f, 0.0f});
    ASSERT_EQ(bootstrap().GetCurrentGamestateID(), Morvane::GameStateID::Result);
    for (int i = 0; i < 180 && !Must(result().UIContent(), "content").activeSelf(); ++i) Frame();
    moneyAtTap.push_back(player().Money);
    const int day = launches;
    Tap(Must(result().Next(), "button"));
    for (int i = 0; i < 180 && launches == day; ++i) Frame();
    ASSERT_EQ(launches, day + 1);
  }

  patrol::RunTally tally;
  std::int64_t played = 0;
  std::vector<int> plans;
  std::vector<int> moneyAtTap;
};

TEST_F(TallyOfDays, WritesDownEachFinishedDayAsItsRestartSavedIt) {
  Launch();
  tally.Observe(engine);
  ++played;
  const int startMoney = player().Money;
  PlayTheDay();
  ASSERT_EQ(tally.days().size(), 1u);
  const patrol::RunTally::Day first = tally.days()[0];
  const Morvane::PlayerData saved = Saved();
  EXPECT_EQ(first.day, 1);
  EXPECT_EQ(first.plan, plans[0]);
  EXPECT_EQ(first.jailed, plans[0]);
  EXPECT_EQ(first.moneyBefore, startMoney);
  EXPECT_EQ(first.moneyAfter, saved.Money);
  EXPECT_EQ(first.moneyAfter, moneyAtTap[0] + 3 * plans[0]) << "the result pays 3 a criminal";
  EXPECT_FLOAT_EQ(first.experience, saved.CurrentExperince);
  EXPECT_EQ(first.level, saved.LevelPlayer);
  EXPECT_EQ(first.level, 2);
  EXPECT_THAT(first.regionsOpen, ElementsAre("Getto1"));
  EXPECT_TRUE(first.upgradesBought.empty());
  EXPECT_EQ(first.frames, played);
  EXPECT_NEAR(first.seconds, static_cast<double>(played) * kFrame, 1e-3);

  // The next day starts with what the last one saved and is counted from its own start.
  Frame();
  const int secondStart = player().Money;
  PlayTheDay();
  ASSERT_EQ(tally.days().size(), 2u);
  const patrol::RunTally::Day& second = tally.days()[1];
  EXPECT_EQ(second.day, 2);
  EXPECT_EQ(second.plan, plans[1]);
  EXPECT_EQ(second.moneyBefore, secondStart);
  EXPECT_EQ(second.moneyAfter, Saved().Money);
  EXPECT_EQ(second.level, 3);
  EXPECT_THAT(second.regionsOpen, ElementsAre("Getto1", "Getto2"));
  EXPECT_EQ(first.frames + second.frames, played);
  EXPECT_NEAR(first.seconds + second.seconds, static_cast<double>(played) * kFrame, 1e-3);
}

}  // namespace
