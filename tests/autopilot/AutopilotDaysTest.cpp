// The bot on the shipped game from a first launch: whole working days, restarts included,
// with nothing but the stick and taps on the screen.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Drive.h"
#include "autopilot/Autopilot.h"
#include "city/upgrades/UpgradeSystem.h"
#include "engine/input/InputModule.h"
#include "framework/records/BaseUpgrade.h"
#include "player/PlayerDataComponent.h"
#include "player/StackCharacterComponent.h"
#include "support/ShippedDay.h"
#include "ui/ResultSystem.h"

namespace autopilottest {
namespace {

using autopilot::Autopilot;
using autopilot::Goal;
using ::testing::ElementsAre;

// The prison pad of the shipped game and the half side of its square.
constexpr glm::vec2 kPrisonPad{0.0f, -5.0f};
constexpr float kPadHalf = 1.5f;

class AutopilotDays : public support::ShippedDay {
 protected:
  const Autopilot& Drive() { return autopilottest::Drive(engine); }
  const StackCharacterComponent* Stack() const {
    const auto* boot = Morvane::Bootstrap::Instance(engine);
    const PlayerDataComponent* officer =
        boot && boot->GameData() ? boot->GameData()->PlayerData.Get() : nullptr;
    return officer ? officer->Stack() : nullptr;
  }
  static bool OnPrisonPad(const glm::vec3& p) {
    return std::abs(p.x - kPrisonPad.x) < kPadHalf && std::abs(p.z - kPrisonPad.y) < kPadHalf;
  }
};

TEST_F(AutopilotDays, PlaysTheFirstDayFromItsFirstArrestToTheNextMorning) {
  Launch();
  const Autopilot& pilot = Drive();
  // Every handover of the stack, and where the officer stood from the moment he brought it
  // onto the pad until it was handed over.
  int handovers = 0;
  bool leftThePadWithPrisoners = false;
  bool loadedOnPad = false;
  std::size_t carried = 0;
  int moneyAtResult = -1;
  int reward = -1;
  // A day of three Getto1 criminals takes under two minutes; four allow for a slow one.
  for (int frame = 0; frame < 4 * 3600 && launches == 1; ++frame) {
    Frames(1);
    if (launches > 1) break;
    if (const StackCharacterComponent* stack = Stack()) {
      const glm::vec3 at = stack->transform().position();
      const std::size_t now = stack->Items().size();
      if (now > 0 && OnPrisonPad(at)) loadedOnPad = true;
      if (loadedOnPad && now > 0 && !OnPrisonPad(at)) leftThePadWithPrisoners = true;
      if (carried > 0 && now == 0) {
        ++handovers;
        EXPECT_TRUE(OnPrisonPad(at)) << "handed over at " << at.x << ", " << at.z;
        loadedOnPad = false;
      }
      carried = now;
    }
    if (reward < 0 && bootstrap().GetCurrentGamestateID() == Morvane::GameStateID::Result) {
      reward = Must(bootstrap().GetSystem<ResultSystem>(), "result system").RewardMoney();
      moneyAtResult = player().Money;
    }
  }
  ASSERT_EQ(launches, 2) << "the day did not end in four minutes; the bot's goal: "
                         << autopilot::NameOf(pilot.brain().goal());
  // What the restart saved, before the next day has started.
  const Morvane::PlayerData saved = Saved();
  Frames(1);

  // Three criminals, a stack of one: three trips, each handed over on the pad.
  EXPECT_EQ(handovers, 3);
  EXPECT_FALSE(leftThePadWithPrisoners);
  EXPECT_THAT(states, ElementsAre("Game", "Result", "Game"));
  // The first day follows the tutorial, which buys nothing: the one tap is the result's
  // button, which paid the day once; the next day starts from the saved record.
  EXPECT_EQ(pilot.Taps(), 1);
  EXPECT_EQ(pilot.brain().purchases(), 0);
  EXPECT_EQ(saved.DayWorking, 1);
  EXPECT_EQ(saved.Level, 1);
  EXPECT_EQ(saved.LevelPlayer, 2);
  EXPECT_EQ(reward, 9);
  EXPECT_EQ(saved.Money, moneyAtResult + reward);
  EXPECT_THAT(LevelEvents(), ElementsAre("start level1", "complete level1", "start level2"));
  EXPECT_NE(pilot.brain().goal(), Goal::Collect);
}

TEST_F(AutopilotDays, PastTheTutorialEachVisitToTheUpgradePadBuysTheCheapestUpgradeTheMoneyCovers) {
  // A save that has had its first days and lessons, with money to spend.
  prefs().SetString("TutorialDataController", R"({"CompletedNodes":["TutorialFirstDay","TutorialUpgrade"]})");
  Morvane::PlayerData saved;
  saved.IsFirstOpenGame = true;
  saved.Money = 100;
  Launch(saved);
  const Autopilot& pilot = Drive();
  const UpgradeSystem& upgrades = Must(bootstrap().GetSystem<UpgradeSystem>(), "upgrade system");
  struct Row {
    UpgradeType type;
    float price;
    int level;
  };
  auto rows = [&] {
    std::vector<Row> out;
    for (const auto& u : upgrades.UpgradeBases())
      out.push_back({u->UpgradeType(), u->CurrentPriceUpgrade(), u->CurrentLevelUpgrade()});
    return out;
  };
  std::vector<Row> before = rows();
  int moneyBefore = player().Money;
  std::vector<UpgradeType> bought;
  double boughtAt = -1.0;
  for (int frame = 0; frame < 60 * 60 && launches == 1; ++frame) {
    Frames(1);
    if (launches > 1) break;
    const std::vector<Row> now = rows();
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (now[i].level == before[i].level) continue;
      ASSERT_EQ(now[i].level, before[i].level + 1) << "one level a tap";
      bought.push_back(now[i].type);
      // The cheapest the money covered a frame before.
      for (const Row& other : before)
        if (other.price <= static_cast<float>(moneyBefore)) {
          EXPECT_LE(before[i].price, other.price)
              << engine::EnumName(now[i].type) << " was bought over " << engine::EnumName(other.type);
        }
      EXPECT_LE(before[i].price, static_cast<float>(moneyBefore));
      const glm::vec3 at = Must(game().PlayerData.Get(), "officer").transform().position();
      EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(12.0f, -3.0f)), 1.5f) << "bought off the pad";
      boughtAt = engine.time().time;
    }
    // Each purchase ends the visit: he walks off the pad.
    if (boughtAt >= 0.0 && engine.time().time - boughtAt > 1.5) {
      const glm::vec3 at = Must(game().PlayerData.Get(), "officer").transform().position();
      if (pilot.brain().visit() == autopilot::Visit::Leave)
        ADD_FAILURE() << "still leaving the pad 1.5 s after a purchase, at " << at.x << ", " << at.z;
      boughtAt = -1.0;
    }
    before = now;
    moneyBefore = player().Money;
  }
  // 100 buys Speed (25), then Stack (30), then Speed again (37.5); what the day's catches pay
  // may buy more before the plan is met.
  ASSERT_GE(bought.size(), 3u);
  EXPECT_EQ(bought[0], UpgradeType::Speed);
  EXPECT_EQ(bought[1], UpgradeType::Stack);
  EXPECT_EQ(bought[2], UpgradeType::Speed);
  EXPECT_EQ(pilot.brain().purchases(), static_cast<int>(bought.size()));
  EXPECT_EQ(pilot.Taps(), pilot.brain().purchases() + (launches > 1 ? 1 : 0));
}

}  // namespace
}  // namespace autopilottest
