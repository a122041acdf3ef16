/*
 * Checks how SettingsData reads its two switches from stored integers and writes them back. Each
 * test opens an in-memory store of its own, so nothing carries over between tests.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "services/SettingsData.h"

namespace {

using Snippets::Settings::SettingsData;

// An empty stored means the key is never written, which differs from 0: a missing key reads as on,
// 0 as off.
struct StoredCase {
  const char* name;
  std::optional<int> stored;
  bool readsOn;
  friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }
};

class StoredSwitch : public ::testing::TestWithParam<StoredCase> {};

// The case with 2 shows that the value is compared with 1 and not merely tested for being nonzero.
TEST_P(StoredSwitch, ReadsAsOnOnlyWhenMissingOrOne) {
  auto prefs = engine::Prefs::Open(":memory:");
  if (GetParam().stored) {
    prefs->SetInt("game.sound.state", *GetParam().stored);
    prefs->SetInt("game.haptic.state", *GetParam().stored);
  }
  const SettingsData data(*prefs);
  EXPECT_EQ(data.SoundState(), GetParam().readsOn);
  EXPECT_EQ(data.HapticState(), GetParam().readsOn);
}

INSTANTIATE_TEST_SUITE_P(SettingsData, StoredSwitch,
                         ::testing::Values(StoredCase{"missing", std::nullopt, true},
                                           StoredCase{"one", 1, true}, StoredCase{"zero", 0, false},
                                           StoredCase{"two", 2, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SettingsData, EachSwitchIsStoredAtOnceUnderItsOwnKeyAsOneOrZero) {
  auto prefs = engine::Prefs::Open(":memory:");
  SettingsData data(*prefs);

  data.SwitchHaptic();
  EXPECT_FALSE(data.HapticState());
  EXPECT_EQ(prefs->GetInt("game.haptic.state", 7), 0);
  // Switching one setting must not write the other, even with its default.
  EXPECT_FALSE(prefs->HasKey("game.sound.state"));

  data.SwitchSound();
  data.SwitchHaptic();
  EXPECT_EQ(prefs->GetInt("game.sound.state", 7), 0);
  EXPECT_EQ(prefs->GetInt("game.haptic.state", 7), 1);

  // A second reader on the same store shows that the switches were really stored and not just kept
  // in the first object.
  const SettingsData reread(*prefs);
  EXPECT_FALSE(reread.SoundState());
  EXPECT_TRUE(reread.HapticState());
}

}  // namespace
