// Buying a level: the price goes through the money signal once, the level rises once, the
// officer cheers with a burst, the save holds it; what money cannot buy yet does nothing and
// is greyed a moment after every change of money.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "city/upgrades/UpgradeWorld.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/UIImage.h"
#include "framework/records/SaveExtension.h"
#include "framework/utils/ConvertNumber.h"
#include "player/PlayerFSM.h"
#include "ui/upgrades/UpgradeUIComponent.h"

namespace citytest {
namespace {

using ::testing::ElementsAre;

class UpgradePurchase : public UpgradeWorld {
 protected:
  void Add(float amount) { engine.Module<engine::SignalBus>().Get<MoneyAddSignal>().Dispatch(amount); }
  // Whether every image of the entry's row wears the grey material (false if none does).
  bool Greyed(UpgradeType type) {
    auto& entry = dynamic_cast<UPGRADE::UpgradeUIComponent&>(Entry(type));
    if (entry.Images().empty()) throw std::logic_error("the entry has no images");
    int grey = 0;
    for (const auto& handle : entry.Images()) {
      const engine::UIImage* image = handle.Get();
      grey += image && image->material() == "grayscale";
    }
    if (grey != 0 && grey != static_cast<int>(entry.Images().size()))
      throw std::logic_error("only part of the row is grey");
    return grey != 0;
  }
  engine::Animator& Animator() const {
    return Must(Must(officer().PlayerFSM(), "officer's machine").Animator(), "animator");
  }
  // Level-up bursts in the scene, and how far from `at` their farthest particle is.
  int Bursts(const glm::vec3& at = glm::vec3(0.0f)) const {
    int n = 0;
    farthest = 0.0f;
    for (engine::ParticleSystem* fx : engine.scene().FindObjectsOfType<engine::ParticleSystem>())
      if (const engine::Transform* root = fx->transform().parent();
          root && root->gameObject().GetName() == "fx_LevelUP") {
        ++n;
        for (const engine::Particle& p : fx->Particles())
          farthest = std::max(farthest, glm::distance(p.position, at));
      }
    return n / 2;  // a ring and sparks each
  }
  mutable float farthest = 0.0f;
};

TEST_F(UpgradePurchase, TakesThePriceThroughTheMoneySignalOnceAndRaisesTheLevelOnce) {
  Start(Returning(100));
  UntilReady();
  Press(UpgradeType::Stack);

  EXPECT_THAT(moneyAsked, ElementsAre(-30.0f));
  EXPECT_THAT(levelsUp, ElementsAre(UpgradeType::Stack));
  EXPECT_EQ(record().Money, 70);
  EXPECT_EQ(Upgrade(UpgradeType::Stack).CurrentLevelUpgrade(), 1);
  EXPECT_EQ(Upgrade(UpgradeType::Speed).CurrentLevelUpgrade(), 0);
  EXPECT_EQ(Must(Entry(UpgradeType::Stack).LevelUpgrade(), "level text").text(), "Level 2");
  EXPECT_EQ(Must(Entry(UpgradeType::Stack).PriceUpgrade(), "price text").text(), "45");
  // The number the entry shows now.
  ASSERT_EQ(analytics->Events().size(), 1u);
  EXPECT_EQ(analytics->Events()[0].name, "upgrade");
  EXPECT_THAT(analytics->Events()[0].params,
              ElementsAre(std::pair<std::string, std::string>("Stack_lvl", "2")));

  // Saved whole: the money and the level together.
  auto saved = Morvane::SaveExtension::Load<Morvane::PlayerData>(prefs(), "saveKey", nullptr);
  const Morvane::PlayerData& stored = Must(saved.get(), "stored record");
  EXPECT_EQ(stored.Money, 70);
  ASSERT_EQ(stored.Upgrades.size(), 3u);
  const UPGRADE::BaseUpgrade& stack = Must(stored.Upgrades[0].get(), "stored Stack upgrade");
  EXPECT_EQ(stack.CurrentLevelUpgrade(), 1);
  EXPECT_FLOAT_EQ(stack.CurrentPriceUpgrade(), 45.0f);

  // The officer cheers amid the burst, which is gone again after a second and a half.
  Frames(1);
  EXPECT_TRUE(Animator().IsInState("Upgrade"));
  EXPECT_EQ(Bursts(officer().transform().position()), 1);
  EXPECT_GT(farthest, 0.0f);
  EXPECT_LT(farthest, 1.5f) << "the burst starts around him";
  RunFor(1.4f);
  EXPECT_EQ(Bursts(), 1);
  RunFor(0.2f);
  EXPECT_EQ(Bursts(), 0);
}

// Each row: the money there is, the price asked, and whether the purchase goes through.
struct Purse {
  const char* name;
  std::int32_t money;
  float price;
  bool bought;
  std::int32_t left;
};

void PrintTo(const Purse& p, std::ostream* os) {
  *os << p.name;
}

class UpgradeAffordability : public UpgradePurchase, public ::testing::WithParamInterface<Purse> {};

TEST_P(UpgradeAffordability, BuysOnlyWhenThePriceIsNoMoreThanTheMoney) {
  const Purse& purse = GetParam();
  upgradeList = {
      {"_upgradeBases",
       {{{"$type", "SpeedUpgrade"},
         {"_upgradeType", "Speed"},
         {"_name", "Speed"},
         {"_currentPriceUpgrade", purse.price},
         {"_multiplayerSystem", {{"multiplierMeaning", 0.5}, {"updateMeaningMultiplayerCount", 3}}}}}}};
  Start(Returning(purse.money));
  Press(UpgradeType::Speed);
  EXPECT_EQ(Upgrade(UpgradeType::Speed).CurrentLevelUpgrade(), purse.bought ? 1 : 0);
  EXPECT_EQ(moneyAsked.size(), purse.bought ? 1u : 0u);
  EXPECT_EQ(levelsUp.size(), purse.bought ? 1u : 0u);
  EXPECT_EQ(record().Money, purse.left);
}

INSTANTIATE_TEST_SUITE_P(Purses, UpgradeAffordability,
                         ::testing::Values(Purse{"ExactlyThePrice", 25, 25.0f, true, 0},
                                           Purse{"OneCoinShort", 24, 25.0f, false, 24},
                                           Purse{"TenAgainstTenPointSeven", 10, 10.7f, false, 10},
                                           Purse{"ElevenPaysTenForTenPointSeven", 11, 10.7f, true, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(UpgradePurchase, GreysWhatTheMoneyCannotBuyAMomentAfterEveryChangeOfMoney) {
  Start(Returning(28));  // Speed 25 is affordable; Stack 30 and ImpactForce 40 are not
  RunFor(0.35f);
  EXPECT_FALSE(Greyed(UpgradeType::Speed));
  EXPECT_TRUE(Greyed(UpgradeType::Stack));
  EXPECT_TRUE(Greyed(UpgradeType::ImpactForce));

  Add(12.0f);  // 40: everything
  RunFor(0.25f);
  EXPECT_TRUE(Greyed(UpgradeType::ImpactForce)) << "the look follows the money only after the delay";
  RunFor(0.1f);
  EXPECT_FALSE(Greyed(UpgradeType::Stack));
  EXPECT_FALSE(Greyed(UpgradeType::ImpactForce));

  Press(UpgradeType::Speed);  // 15 left, and Speed now asks 37.5
  RunFor(0.35f);
  EXPECT_TRUE(Greyed(UpgradeType::Speed));
  EXPECT_TRUE(Greyed(UpgradeType::Stack));
  EXPECT_TRUE(Greyed(UpgradeType::ImpactForce));
}

TEST_F(UpgradePurchase, APriceBeyondWhatALabelCountsReadsAsTheMostItCounts) {
  upgradeList = {{"_upgradeBases",
                  {{{"$type", "SpeedUpgrade"},
                    {"_upgradeType", "Speed"},
                    {"_name", "Speed"},
                    {"_currentPriceUpgrade", 3e9},
                    {"_multiplayerSystem", {{"multiplierMeaning", 0.5}}}}}}};
  Start(Returning(0));
  EXPECT_EQ(Must(Entry(UpgradeType::Speed).PriceUpgrade(), "price text").text(),
            ConvertNumber::ConvertNumberToK(std::numeric_limits<std::int32_t>::max()));
}

TEST_F(UpgradePurchase, AChangeOfMoneyJustBeforeTheDayRestartsLeavesTheNewDaysRowsAlone) {
  Start(Returning(100));
  Add(-90.0f);  // the old day's rows look again 0.3 s from now, when they are gone
  NextDay();
  RunFor(0.5f);
  EXPECT_TRUE(Greyed(UpgradeType::Speed)) << "10 coins buy nothing";
  Add(100.0f);
  RunFor(0.35f);
  EXPECT_FALSE(Greyed(UpgradeType::Speed));
  EXPECT_FALSE(Greyed(UpgradeType::ImpactForce));
}

}  // namespace
}  // namespace citytest
