// The upgrades in the save: their levels, prices and growth come back the next day in place
// of the designers' entries; a stored record whose upgrades this game could not have written
// is kept aside and a fresh one used.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/upgrades/ImpactForceUpgrade.h"
#include "city/upgrades/SpeedUpgrade.h"
#include "city/upgrades/StackUpgrade.h"
#include "city/upgrades/UpgradeWorld.h"
#include "engine/log/LogCapture.h"
#include "engine/serialize/Envelope.h"
#include "support/FieldSetter.h"

namespace citytest {
namespace {

using Morvane::PlayerData;
using Morvane::SaveExtension;

class UpgradeSave : public UpgradeWorld {};

TEST_F(UpgradeSave, LevelsPricesAndGrowthComeBackTheNextDayInPlaceOfTheDesignersEntries) {
  // The six purchases below cost 290 coins together, so none is refused for want of money.
  Start(Returning(5000));
  UntilReady();
  // The counts differ, so a level that came back on the wrong upgrade would show.
  const std::pair<UpgradeType, int> bought[] = {
      {UpgradeType::Stack, 2}, {UpgradeType::Speed, 1}, {UpgradeType::ImpactForce, 3}};
  for (const auto& [type, times] : bought)
    for (int i = 0; i < times; ++i) Press(type);
  // Copies of the values, taken because the restart builds a new upgrade system and the old
  // upgrades cannot be relied on after it.
  struct Kept {
    int level;
    float price;
    MultiplayerUpgradeNumber growth;
  };
  std::vector<Kept> before;
  for (const auto& upgrade : upgrades().UpgradeBases())
    before.push_back(
        {upgrade->CurrentLevelUpgrade(), upgrade->CurrentPriceUpgrade(), upgrade->MultiplayerSystem()});

  // The rebuilt scene reads the designers' list again, so levels above 0 after this point can only
  // have come from the save.
  NextDay();
  UntilReady();
  // Stops the test here, since the loop below indexes the new list by the old one's positions.
  ASSERT_EQ(upgrades().UpgradeBases().size(), 3u);
  for (std::size_t i = 0; i < before.size(); ++i) {
    const UPGRADE::BaseUpgrade& upgrade = *upgrades().UpgradeBases()[i];
    SCOPED_TRACE(upgrade.Name());
    EXPECT_EQ(upgrade.CurrentLevelUpgrade(), before[i].level);
    // Compared exactly: a price has to pass through the save without rounding. Stack, bought
    // twice, stands at 67.5.
    EXPECT_EQ(upgrade.CurrentPriceUpgrade(), before[i].price);
    EXPECT_EQ(upgrade.MultiplayerSystem(), before[i].growth);
    EXPECT_EQ(Must(Entry(upgrade.UpgradeType()).LevelUpgrade(), "level").text(),
              "Level " + std::to_string(before[i].level + 1));
  }
  // The lists hold shared pointers, so equality means the same objects and not just equal values.
  // A purchase then changes the record without any copying back.
  EXPECT_EQ(record().Upgrades, upgrades().UpgradeBases()) << "the record holds the very upgrades in play";
  // A cast to a reference throws if the restored upgrade is of another kind, which fails the test.
  const auto& force = dynamic_cast<const UPGRADE::ImpactForceUpgrade&>(Upgrade(UpgradeType::ImpactForce));
  EXPECT_FLOAT_EQ(force.FirstGameDamageWeapon(), 3.0f) << "the bat's own damage, remembered";
}

TEST_F(UpgradeSave, AFreshSaveTakesTheDesignersEntriesAndIsMarkedAsPlayed) {
  Start(PlayerData{});
  // Going by its use here, the flag is true once a save has been played; Returning sets it for the
  // same reason.
  EXPECT_TRUE(record().IsFirstOpenGame);
  ASSERT_EQ(record().Upgrades.size(), 3u);
  EXPECT_EQ(record().Upgrades, upgrades().UpgradeBases());
  EXPECT_EQ(record().Upgrades[0]->CurrentPriceUpgrade(), 30.0f);
  EXPECT_EQ(record().Money, 25) << "the start money of a fresh save is paid before the save is marked";
}

// The stored form of a record with one upgrade of each kind.
std::string Stored(const PlayerData& record) {
  return engine::serialize::ToBase64Record(record);
}

// Gives each upgrade one value of its own to recognise it by. The order Stack, Speed, ImpactForce
// matters, because the tests and the spoiling rows below pick upgrades by index.
PlayerData WithEveryKind() {
  PlayerData record;
  record.IsFirstOpenGame = true;
  record.Upgrades = {std::make_shared<UPGRADE::StackUpgrade>(), std::make_shared<UPGRADE::SpeedUpgrade>(),
                     std::make_shared<UPGRADE::ImpactForceUpgrade>()};
  support::SetField(*record.Upgrades[0], "_currentLevelUpgarde", 4);
  support::SetField(*record.Upgrades[1], "_addSpeed", 0.4f);
  support::SetField(*record.Upgrades[2], "_addImpactForce", 0.5f);
  return record;
}

// Loads records straight from a store in memory, with no scene or engine around it.
class StoredUpgrades : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Prefs> prefs = engine::Prefs::Open(":memory:");
  // A fixed time, so that the tests can work out the key a refused record is kept under.
  const SaveExtension::Clock::time_point when = SaveExtension::Clock::from_time_t(1740823500);

  // The fallback record is named "fresh", so the name of the result tells whether the stored text
  // was accepted or the fallback was used.
  std::unique_ptr<PlayerData> Load(const std::string& text) {
    prefs->SetString("saveKey", text);
    auto fresh = std::make_unique<PlayerData>();
    fresh->SetName("fresh");
    return SaveExtension::Load<PlayerData>(*prefs, "saveKey", std::move(fresh), when);
  }
};

TEST_F(StoredUpgrades, EveryKindIsReadBackAsItself) {
  const PlayerData record = WithEveryKind();
  const std::unique_ptr<PlayerData> back = Load(Stored(record));
  // Without this stop, the checks below could run on the fallback record.
  ASSERT_NE(back->GetName(), "fresh");
  ASSERT_EQ(back->Upgrades.size(), 3u);
  const auto* stack = dynamic_cast<const UPGRADE::StackUpgrade*>(back->Upgrades[0].get());
  const auto* speed = dynamic_cast<const UPGRADE::SpeedUpgrade*>(back->Upgrades[1].get());
  const auto* force = dynamic_cast<const UPGRADE::ImpactForceUpgrade*>(back->Upgrades[2].get());
  // Each cast gives null for a wrong kind, so this must hold before the pointers are used.
  ASSERT_TRUE(stack && speed && force);
  EXPECT_EQ(stack->CurrentLevelUpgrade(), 4);
  // WithEveryKind leaves this value alone, so 1 is what a new StackUpgrade starts with.
  EXPECT_EQ(stack->AddPlaceInStack(), 1);
  EXPECT_FLOAT_EQ(speed->AddSpeed(), 0.4f);
  EXPECT_FLOAT_EQ(force->AddImpactForce(), 0.5f);
}

// Each row spoils one value of the record with every kind.
struct Spoiled {
  const char* name;
  void (*spoil)(PlayerData&);
};

void PrintTo(const Spoiled& s, std::ostream* os) {
  *os << s.name;
}

class UnreadableUpgrades : public StoredUpgrades, public ::testing::WithParamInterface<Spoiled> {};

// A refused record must leave three traces: the fallback is returned, the stored text is kept
// unchanged under the dated key, and exactly one line is logged.
TEST_P(UnreadableUpgrades, AreKeptAsideAndAFreshRecordIsUsed) {
  PlayerData record = WithEveryKind();
  GetParam().spoil(record);
  const std::string text = Stored(record);
  // Starts after the record has been written out, so only what Load logs is counted.
  engine::log::Capture capture;
  EXPECT_EQ(Load(text)->GetName(), "fresh");
  EXPECT_EQ(prefs->GetString(SaveExtension::CorruptKey("saveKey", when)), text);
  EXPECT_EQ(capture.Lines().size(), 1u);
}

// Each row changes a single value of a record that otherwise loads, so a refusal can only be due
// to that value. NaN and infinity have rows of their own because a plain test for numbers below
// zero would let both through.
INSTANTIATE_TEST_SUITE_P(
    Values, UnreadableUpgrades,
    ::testing::Values(
        Spoiled{"ASpeedStepThatIsNotANumber",
                [](PlayerData& p) { support::SetField(*p.Upgrades[1], "_addSpeed", std::nanf("")); }},
        Spoiled{"AnEndlessImpactStep",
                [](PlayerData& p) {
                  support::SetField(*p.Upgrades[2], "_addImpactForce",
                                    std::numeric_limits<float>::infinity());
                }},
        Spoiled{"ANegativeLevel",
                [](PlayerData& p) { support::SetField(*p.Upgrades[0], "_currentLevelUpgarde", -1); }},
        Spoiled{"ANegativePrice",
                [](PlayerData& p) { support::SetField(*p.Upgrades[0], "_currentPriceUpgrade", -30.0f); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StoredUpgrades, AKindThisGameDoesNotKnowIsKeptAsideToo) {
  // The same record as one a later game with a kind named otherwise would write.
  const std::vector<std::uint8_t> sealed = engine::serialize::ToBytes(WithEveryKind());
  // The kind's name has to be changed inside the envelope, so the payload is taken out first and
  // copied into a string that can be edited.
  const std::span<const std::uint8_t> inner = engine::serialize::Unseal(sealed);
  std::string payload(inner.begin(), inner.end());
  const std::size_t at = payload.find("SpeedUpgrade");
  ASSERT_NE(at, std::string::npos);
  // Both names are 12 characters long, so the payload keeps its length and nothing after the name
  // moves.
  payload.replace(at, 12, "SpeedUpgradX");
  const std::vector<std::uint8_t> bytes(payload.begin(), payload.end());
  // Sealed anew over the changed bytes, so that the load gets past the envelope and meets the
  // unknown kind.
  const std::string text = engine::serialize::Encode(engine::serialize::Seal(bytes));

  engine::log::Capture capture;
  EXPECT_EQ(Load(text)->GetName(), "fresh");
  EXPECT_EQ(prefs->GetString(SaveExtension::CorruptKey("saveKey", when)), text);
  ASSERT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
}  // namespace citytest
