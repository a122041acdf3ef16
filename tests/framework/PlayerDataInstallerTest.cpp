/*
 * Follows the player record from the preference store into a started scene and back. The tests
 * prepare what lies under saveKey, call Start, and then look at the bootstrap's record, the keys
 * in the store or the captured log. The store has to be filled before Start, because the record is
 * read during start-up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestSystems.h"
#include "engine/log/LogCapture.h"
#include "framework/installers/PlayerDataInstaller.h"
#include "framework/records/SaveExtension.h"
#include "support/GameScene.h"

namespace test {
namespace {

using Morvane::GameStateID;

class PlayerDataInstall : public support::GameScene {
 protected:
  void Start() {
    StartScene([this] {
      MakeBootstrap({GameStateID::Game});
      system = &MakeSystem<RecordingSystem<1>>("S", &MakeState(GameStateID::Game, "Game"));
    });
  }
  // Matches by prefix, because the rest of the key depends on the time of loading, which these
  // tests do not fix.
  std::vector<std::string> CopiesAside() {
    std::vector<std::string> aside;
    for (const std::string& key : prefs().Keys())
      if (key.rfind("saveKey.corrupt.", 0) == 0) aside.push_back(key);
    return aside;
  }
  RecordingSystem<1>* system = nullptr;
};

TEST_F(PlayerDataInstall, FirstLaunchGivesAFreshRecordAndWritesNothingYet) {
  Start();
  EXPECT_EQ(bootstrap().PlayerData()->LevelPlayer, 1);
  EXPECT_FALSE(prefs().HasKey("saveKey"));
}

TEST_F(PlayerDataInstall, EverySaveWritesTheInjectedObjectUnderSaveKey) {
  Morvane::PlayerData stored;
  stored.Money = 10;
  Morvane::SaveExtension::Save(prefs(), stored, "saveKey");
  Start();
  // System and bootstrap hold one and the same object, so the money changed through the system
  // below is what SaveGame writes.
  ASSERT_EQ(system->Player(), bootstrap().PlayerData());
  EXPECT_EQ(system->Player()->Money, 10);

  system->Player()->Money = 25;
  bootstrap().SaveGame();
  EXPECT_EQ(Morvane::SaveExtension::Load<Morvane::PlayerData>(prefs(), "saveKey", nullptr)->Money, 25);
}

TEST_F(PlayerDataInstall, UnreadableSaveSurvivesUnderAnotherKeyAfterTheFreshRecordIsSaved) {
  prefs().SetString("saveKey", "garbage that is no record");
  // Opened before Start, so that it catches what is logged during start-up.
  engine::log::Capture capture;
  Start();
  EXPECT_EQ(bootstrap().PlayerData()->Money, 0);
  bootstrap().PlayerData()->Money = 3;
  bootstrap().SaveGame();

  const std::vector<std::string> aside = CopiesAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(prefs().GetString(aside[0]), "garbage that is no record");
  EXPECT_EQ(Morvane::SaveExtension::Load<Morvane::PlayerData>(prefs(), "saveKey", nullptr)->Money, 3);
  EXPECT_EQ(capture.Lines(engine::log::Level::Info).size(), 1u);
}

TEST_F(PlayerDataInstall, ThreeLaunchesOnOneUnreadableSaveKeepItAsideOnceAndOnlyTheFirstWarns) {
  prefs().SetString("saveKey", "garbage that is no record");
  engine::log::Capture capture;
  Start();
  // The next two launches, each killed before it saved anything.
  auto* installer = engine.scene().FindObjectOfType<Morvane::PlayerDataInstaller>(true);
  ASSERT_NE(installer, nullptr);
  // Calling Load directly stands for a launch. Start has already moved the bad text away, so both
  // calls find no saveKey and have nothing more to put aside.
  EXPECT_EQ(installer->Load()->Money, 0);
  EXPECT_EQ(installer->Load()->Money, 0);

  const std::vector<std::string> aside = CopiesAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(prefs().GetString(aside[0]), "garbage that is no record");
  EXPECT_FALSE(prefs().HasKey("saveKey")) << "the next launch starts from a fresh record";
  EXPECT_EQ(capture.Lines(engine::log::Level::Warn).size(), 1u);
}

}  // namespace
}  // namespace test
