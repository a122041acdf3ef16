/*
 * Writes player records to a preference store, loads them back and compares, for good records as
 * well as for values that cannot be used. The fixture holds an in-memory store and a fixed time,
 * and LoadOrFresh passes both to the loader with a default record marked by its name. An unusable
 * value is expected to leave saveKey and lie unchanged under a dated key, with one warning logged.
 * The parameterised suite spoils one field at a time, and the last test measures SQLite's memory
 * on a database file.
 */
#include <sqlite3.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestUpgrade.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "engine/serialize/Base64.h"
#include "framework/records/PlayerData.h"
#include "framework/records/SaveExtension.h"

namespace test {
namespace {

using Morvane::PlayerData;
using Morvane::SaveExtension;

class SaveRecord : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Prefs> prefs = engine::Prefs::Open(":memory:");
  // A fixed time makes the dated key predictable; this one gives the suffix 20250301T100500Z.
  const SaveExtension::Clock::time_point when =
      SaveExtension::Clock::from_time_t(1740823500);  // 2025-03-01 10:05 UTC

  // Ownership of the default passes to Load, which returns it when there is no usable record.
  // Getting the name "fresh" back therefore means that nothing stored was used.
  std::unique_ptr<PlayerData> LoadOrFresh() {
    auto fresh = std::make_unique<PlayerData>();
    fresh->SetName("fresh");
    return SaveExtension::Load<PlayerData>(*prefs, "saveKey", std::move(fresh), when);
  }
};

TEST_F(SaveRecord, NewRecordStartsAtLevelOneWithEverythingElseEmpty) {
  PlayerData p;
  EXPECT_FALSE(p.IsFirstOpenGame);
  EXPECT_EQ(p.LevelPlayer, 1);
  EXPECT_EQ(p.Money + p.TargetLevelPlayerEditSkin + p.CurrentSkinPlayerIndex + p.TargetCoughtCriminals +
                p.DayWorking + p.LastUpdateCrimeRateByDayWorking + p.Level,
            0);
  EXPECT_EQ(p.CurrentExperince, 0.0f);
  EXPECT_TRUE(p.Upgrades.empty());
  EXPECT_TRUE(p.CrimeRatePartsLevel.empty());
}

TEST_F(SaveRecord, MissingKeyGivesTheDefaultRecord) {
  EXPECT_EQ(LoadOrFresh()->GetName(), "fresh");
  // A miss writes nothing: neither the default record nor a copy aside.
  EXPECT_TRUE(prefs->Keys().empty());
}

TEST_F(SaveRecord, SaveThenLoadGivesBackEveryField) {
  PlayerData p;
  // The values differ from the defaults, and the numbers from one another, so a field that is
  // dropped or swapped shows up as a mismatch.
  p.IsFirstOpenGame = true;
  p.Money = 1234;
  p.CurrentExperince = 7.25f;
  p.LevelPlayer = 9;
  p.TargetLevelPlayerEditSkin = 12;
  p.CurrentSkinPlayerIndex = 3;
  p.TargetCoughtCriminals = 17;
  p.DayWorking = 8;
  p.LastUpdateCrimeRateByDayWorking = 6;
  p.Level = 5;
  p.Upgrades.push_back(std::make_shared<TestUpgrade>(UpgradeType::Speed, "speed", 37.5f, 2,
                                                     MultiplayerUpgradeNumber(0.5f, 0.1f, 3, 0.2f), 4, 0.4f));
  p.Upgrades.push_back(std::make_shared<TestUpgrade>(
      UpgradeType::ImpactForce, "force", 40.0f, 1, MultiplayerUpgradeNumber(0.4f, 0.05f, 2, 0.1f), 0, 0.5f));
  p.CrimeRatePartsLevel = {{PartLevelType::City, 28.5f}, {PartLevelType::Getto, 33.25f}};

  SaveExtension::Save(*prefs, p, "saveKey");
  ASSERT_TRUE(engine::serialize::Decode(prefs->GetString("saveKey")).has_value())
      << "stored as strict Base64";
  auto back = LoadOrFresh();

  EXPECT_EQ(back->IsFirstOpenGame, p.IsFirstOpenGame);
  EXPECT_EQ(back->Money, p.Money);
  EXPECT_EQ(back->CurrentExperince, p.CurrentExperince);
  EXPECT_EQ(back->LevelPlayer, p.LevelPlayer);
  EXPECT_EQ(back->TargetLevelPlayerEditSkin, p.TargetLevelPlayerEditSkin);
  EXPECT_EQ(back->CurrentSkinPlayerIndex, p.CurrentSkinPlayerIndex);
  EXPECT_EQ(back->TargetCoughtCriminals, p.TargetCoughtCriminals);
  EXPECT_EQ(back->DayWorking, p.DayWorking);
  EXPECT_EQ(back->LastUpdateCrimeRateByDayWorking, p.LastUpdateCrimeRateByDayWorking);
  EXPECT_EQ(back->Level, p.Level);
  EXPECT_EQ(back->CrimeRatePartsLevel, p.CrimeRatePartsLevel);
  // Must stop the test when the count is wrong, since the loop indexes both lists.
  ASSERT_EQ(back->Upgrades.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    auto* want = static_cast<TestUpgrade*>(p.Upgrades[i].get());
    // Gives null if the upgrade came back as another class. The static_cast above needs no such
    // check, because this test created those objects itself.
    auto* got = dynamic_cast<TestUpgrade*>(back->Upgrades[i].get());
    ASSERT_NE(got, nullptr) << "the subclass survives the round trip";
    EXPECT_EQ(got->UpgradeType(), want->UpgradeType());
    EXPECT_EQ(got->Name(), want->Name());
    EXPECT_EQ(got->CurrentPriceUpgrade(), want->CurrentPriceUpgrade());
    EXPECT_EQ(got->IndexCameraUpgrade(), want->IndexCameraUpgrade());
    // Compared for equality, so a factor like 0.1f, which has no exact binary form, must come back
    // as the very same float.
    EXPECT_EQ(got->Growth(), want->Growth());
    EXPECT_EQ(got->CurrentLevelUpgrade(), want->CurrentLevelUpgrade());
    EXPECT_EQ(got->bonus, want->bonus);
  }
}

// Records that decode but hold values the game never writes.
struct BadRecord {
  // Serves as the printed description and, with its spaces replaced, as the test name.
  const char* what;
  // A plain function pointer, so the lambdas passed for it cannot capture anything.
  void (*spoil)(PlayerData&);
};

// GoogleTest finds this function by argument-dependent lookup and prints the words instead of the
// bytes of the struct.
void PrintTo(const BadRecord& r, std::ostream* os) {
  *os << r.what;
}

class UnreadableSave : public SaveRecord, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(UnreadableSave, IsKeptAsideWithAWarningAndAFreshRecordIsUsed) {
  PlayerData p;
  p.Money = 99;
  GetParam().spoil(p);
  // Save accepts the spoiled record as it is; the rejection comes on loading.
  SaveExtension::Save(*prefs, p, "saveKey");
  // Read now, because the load takes the value away from saveKey.
  const std::string stored = prefs->GetString("saveKey");

  engine::log::Capture capture;
  auto loaded = LoadOrFresh();

  EXPECT_EQ(loaded->GetName(), "fresh");
  const std::string aside = SaveExtension::CorruptKey("saveKey", when);
  EXPECT_EQ(aside, "saveKey.corrupt.20250301T100500Z");
  EXPECT_EQ(prefs->GetString(aside), stored);
  EXPECT_FALSE(prefs->HasKey("saveKey")) << "moved, not copied: the next load is fresh and quiet";
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].level, engine::log::Level::Warn);
  EXPECT_THAT(capture.Lines()[0].text, ::testing::HasSubstr("kept as \"" + aside + "\""));
}

INSTANTIATE_TEST_SUITE_P(
    Values, UnreadableSave,
    ::testing::Values(
        BadRecord{"experience that is not a number",
                  [](PlayerData& p) { p.CurrentExperince = std::numeric_limits<float>::quiet_NaN(); }},
        BadRecord{"an unknown district",
                  [](PlayerData& p) { p.CrimeRatePartsLevel[static_cast<PartLevelType>(9)] = 1; }},
        BadRecord{"an infinite crime rate",
                  [](PlayerData& p) { p.CrimeRatePartsLevel[PartLevelType::Park] = INFINITY; }},
        BadRecord{"an empty upgrade slot", [](PlayerData& p) { p.Upgrades.push_back(nullptr); }},
        BadRecord{"an upgrade of an unknown type",
                  [](PlayerData& p) {
                    p.Upgrades.push_back(std::make_shared<TestUpgrade>(
                        static_cast<UpgradeType>(7), "x", 1.0f, 0, MultiplayerUpgradeNumber(), 0, 0.0f));
                  }}),
    [](const auto& test_info) {
      // GoogleTest allows only letters, digits and underscores here, so "an empty upgrade slot"
      // becomes "an_empty_upgrade_slot". The results must also differ from each other, as
      // duplicate names are refused.
      std::string name = test_info.param.what;
      // The cast in the loop matters because isalnum is undefined for negative char values.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_F(SaveRecord, TextThatIsNotARecordIsKeptAsideToo) {
  for (const char* text : {"not base64 at all!", "UFRSTA==", ""}) {
    // The fixed time gives each round the same dated key, so a copy left from the round before
    // would already occupy it.
    prefs->DeleteAll();
    prefs->SetString("saveKey", text);
    engine::log::Capture capture;
    EXPECT_EQ(LoadOrFresh()->GetName(), "fresh") << text;
    // The fallback "missing" is none of the texts, so an absent copy cannot pass for a stored one.
    EXPECT_EQ(prefs->GetString(SaveExtension::CorruptKey("saveKey", when), "missing"), text);
    EXPECT_EQ(capture.Lines().size(), 1u) << text;
  }
}

TEST_F(SaveRecord, TwoUnreadableRecordsInOneSecondKeepBothCopies) {
  prefs->SetString("saveKey", "first!");
  LoadOrFresh();
  prefs->SetString("saveKey", "second!");
  LoadOrFresh();
  const std::string aside = SaveExtension::CorruptKey("saveKey", when);
  EXPECT_EQ(prefs->GetString(aside), "first!");
  // Both loads use the same `when` and so ask for the same key; the second copy gets a suffix
  // instead of replacing the first.
  EXPECT_EQ(prefs->GetString(aside + "-2"), "second!");
}

// On disk: an in-memory database keeps every page in SQLite's own memory, which would hide
// what reading the value costs.
TEST(OversizedSave, IsKeptAsideOnceWithoutEverBeingLoaded) {
  std::string pattern = (std::filesystem::temp_directory_path() / "patrol-save-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so `pattern` has to be writable and afterwards
  // holds the real directory name.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path file = std::filesystem::path(pattern) / "patrol.db";
  // 16 << 20 is 16,777,216 bytes. The limit checked below is a quarter of that, 4,194,304, which
  // leaves room for the page cache but not for the value.
  const std::size_t size = std::size_t{16} << 20;
  // This store is a temporary and closes at the end of the statement, so the one opened next
  // starts without the value's pages in its cache.
  engine::Prefs::Open(file)->SetString("saveKey", std::string(size, 'A'));
  auto prefs = engine::Prefs::Open(file);
  const auto when = SaveExtension::Clock::from_time_t(1740823500);

  engine::log::Capture capture;
  // SQLite counts memory for the whole process, so what is already in use is subtracted from the
  // peak.
  const sqlite3_int64 before = sqlite3_memory_used();
  // A nonzero argument resets the high-water mark to the current use, so the peak covers only what
  // follows.
  sqlite3_memory_highwater(1);
  auto fresh = std::make_unique<PlayerData>();
  fresh->SetName("fresh");
  auto loaded = SaveExtension::Load<PlayerData>(*prefs, "saveKey", std::move(fresh), when);
  const sqlite3_int64 peak = sqlite3_memory_highwater(0) - before;

  EXPECT_EQ(loaded->GetName(), "fresh");
  // SQLite's page cache (2 MB) is all it may use.
  EXPECT_LT(peak, static_cast<sqlite3_int64>(size / 4)) << "the value was loaded to be measured or moved";
  const std::string aside = SaveExtension::CorruptKey("saveKey", when);
  EXPECT_EQ(prefs->Keys(), std::vector<std::string>{aside});
  // Reads the whole value, so it has to come after the peak was taken.
  EXPECT_EQ(prefs->GetString(aside), std::string(size, 'A'));
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_THAT(capture.Lines()[0].text, ::testing::HasSubstr(std::to_string(size) + " bytes"));
  // Closes the database before its directory is deleted.
  prefs.reset();
  std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace test
