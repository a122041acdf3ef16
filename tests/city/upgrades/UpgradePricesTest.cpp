// What each level of an upgrade costs: the shipped three for their first ten levels, and the
// designers' worked example, whose factor reaches the floor and whose prices pass a thousand.
#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "city/upgrades/UpgradeWorld.h"
#include "framework/utils/ConvertNumber.h"

namespace citytest {
namespace {

// One list under test. prices[i] is the exact price of purchase i + 1, and removed[i] is the same
// price with its fraction cut off, so 67.5 takes 67 coins.
struct PriceTable {
  const char* name;
  UpgradeType type;
  const char* list;  // the designers' list as JSON; empty for the shipped one
  std::array<float, 10> prices;
  std::array<std::int32_t, 10> removed;  // whole coins each purchase takes
};

// GoogleTest finds this by argument-dependent lookup and names the row in its messages instead of
// dumping its bytes.
void PrintTo(const PriceTable& t, std::ostream* os) {
  *os << t.name;
}

class UpgradePrices : public UpgradeWorld, public ::testing::WithParamInterface<PriceTable> {};

TEST_P(UpgradePrices, GrowByTheFactorThatDropsEverySecondPurchaseToItsFloor) {
  const PriceTable& table = GetParam();
  // This has to come before Start, whose scene build hands upgradeList to the upgrade system.
  if (*table.list) upgradeList = nlohmann::json::parse(table.list);
  // The dearest row takes 5803 coins in all, so money never stops a purchase here.
  Start(Returning(100000));
  for (std::size_t i = 0; i < table.prices.size(); ++i) {
    SCOPED_TRACE("purchase " + std::to_string(i + 1));
    UPGRADE::UIBaseUpgrade& entry = Entry(table.type);
    // The label is one ahead of the stored level: at level 0 it reads "Level 1".
    EXPECT_EQ(Must(entry.LevelUpgrade(), "level text").text(), "Level " + std::to_string(i + 1));
    EXPECT_EQ(Must(entry.PriceUpgrade(), "price text").text(),
              ConvertNumber::ConvertNumberToK(table.removed[i]));
    const std::int32_t before = record().Money;
    // Emptied each round so that a size of 1 below means this very press asked exactly once.
    moneyAsked.clear();
    Press(table.type);
    ASSERT_EQ(moneyAsked.size(), 1u);
    // The signal carries the exact price as a negative amount, while the record loses whole coins:
    // the third Stack purchase asks for -67.5 and takes 67. The tolerance grows with the price, as
    // float error does.
    EXPECT_NEAR(moneyAsked[0], -table.prices[i], table.prices[i] * 1e-5f);
    EXPECT_EQ(before - record().Money, table.removed[i]);
  }
  EXPECT_EQ(Upgrade(table.type).CurrentLevelUpgrade(), 10);
}

// The price grows by 1.5 twice, 1.4 twice, 1.3 twice, then stays at 1.2: 100, 150, 225, 315, 441,
// 573.3, 745.29, 894.348 and so on.
constexpr const char* kWorkedExample = R"({"_upgradeBases": [{
  "$type": "StackUpgrade", "_upgradeType": "Stack", "_name": "Stack", "_currentPriceUpgrade": 100,
  "_multiplayerSystem": {"multiplierMeaning": 0.5, "multiplierDecreasesNumber": 0.1,
                         "updateMeaningMultiplayerCount": 3, "minMultiplierMeaning": 0.2}}]})";

// All four rows grow by the same factors and differ only in their first price: 30, 25, 40 and 100.
INSTANTIATE_TEST_SUITE_P(
    Upgrades, UpgradePrices,
    ::testing::Values(
        PriceTable{"Stack",
                   UpgradeType::Stack,
                   "",
                   {30, 45, 67.5f, 94.5f, 132.3f, 171.99f, 223.587f, 268.3044f, 321.96528f, 386.358336f},
                   {30, 45, 67, 94, 132, 171, 223, 268, 321, 386}},
        PriceTable{"Speed",
                   UpgradeType::Speed,
                   "",
                   {25, 37.5f, 56.25f, 78.75f, 110.25f, 143.325f, 186.3225f, 223.587f, 268.3044f, 321.96528f},
                   {25, 37, 56, 78, 110, 143, 186, 223, 268, 321}},
        PriceTable{"ImpactForce",
                   UpgradeType::ImpactForce,
                   "",
                   {40, 60, 90, 126, 176.4f, 229.32f, 298.116f, 357.7392f, 429.28704f, 515.144448f},
                   {40, 60, 90, 126, 176, 229, 298, 357, 429, 515}},
        PriceTable{"WorkedExample",
                   UpgradeType::Stack,
                   kWorkedExample,
                   {100, 150, 225, 315, 441, 573.3f, 745.29f, 894.348f, 1073.2176f, 1287.86112f},
                   {100, 150, 225, 315, 441, 573, 745, 894, 1073, 1287}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace citytest
