// The bot on the shipped game from a first launch: whole working days, restarts included,
// with nothing but the stick and taps on the screen.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autopilot/Autopilot.h"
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
  const Autopilot& Drive() {
    auto pilot = std::make_unique<Autopilot>(engine);
    const Autopilot& kept = *pilot;
    engine.Module<engine::InputModule>().SetSource(std::move(pilot));
    return kept;
  }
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
      reward = bootstrap().GetSystem<ResultSystem>()->RewardMoney();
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
  // A tap for each upgrade bought and one on the result's button, which paid the day once; the
  // next day starts from the saved record.
  EXPECT_EQ(pilot.Taps(), pilot.brain().purchases() + 1);
  EXPECT_EQ(saved.DayWorking, 1);
  EXPECT_EQ(saved.Level, 1);
  EXPECT_EQ(saved.LevelPlayer, 2);
  EXPECT_EQ(reward, 9);
  EXPECT_EQ(saved.Money, moneyAtResult + reward);
  // The start money buys the cheapest upgrade at once; each tap on a row bought one level.
  int levels = 0;
  for (const auto& upgrade : saved.Upgrades) levels += upgrade ? upgrade->CurrentLevelUpgrade() : 0;
  EXPECT_GE(pilot.brain().purchases(), 1);
  EXPECT_EQ(levels, pilot.brain().purchases());
  EXPECT_THAT(LevelEvents(), ElementsAre("start level1", "complete level1", "start level2"));
  EXPECT_NE(pilot.brain().goal(), Goal::Collect);
}

}  // namespace
}  // namespace autopilottest
