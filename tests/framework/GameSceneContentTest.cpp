/*
 * Runs the shipped game scene from its content folder and checks that it validates, starts in the
 * right state, switches its screens and survives a restart. The fixture installs the scene list,
 * and the tests then load build index 0 and let two frames pass before they look at the bootstrap
 * and the screens. The restart test goes through the preferences store, from which the reloaded
 * scene takes up the player's progress.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/ValidateContent.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/PreferencesModule.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/ui/UIManager.h"
#include "support/OfficerWorld.h"
#include "ui/FinishUI.h"
#include "ui/GameUI.h"

namespace test {
namespace {

using Morvane::GameStateID;

// The shipped game scene, loaded from assets/ as the game loads it.
class GameSceneContent : public support::OfficerWorld {
 protected:
  // The scene list has to be installed before a test can load by index, and the screen's size is
  // set first so that the cameras are fitted to it as the scene starts.
  GameSceneContent() {
    engine.Module<engine::Screen>().SetSize(1920, 1080);
    resources.InstallSceneList();
  }
  template <class T>
  T& Screen() {
    // The manager is looked up at every call, so the result belongs to the scene now loaded. A
    // scene with a manager must be loaded first, as the lookup is used without a check.
    T* s = engine.scene().FindObjectOfType<Morvane::UIManager>()->GetUIScreen<T>();
    if (!s) throw std::logic_error("screen missing");
    return *s;
  }
};

TEST_F(GameSceneContent, IsBuildIndexZeroAndValidates) {
  EXPECT_THAT(resources.SceneList(), ::testing::ElementsAre("Scenes/Game"));
  EXPECT_NO_THROW(resources.CheckSceneFile("Scenes/Game"));
}

// Every shipped file, as `patrol --validate` checks it: assets, prefabs and scenes alike.
TEST_F(GameSceneContent, EveryShippedContentFileLoads) {
  EXPECT_THAT(engine::ValidateContent(PATROL_SOURCE_DIR "/assets"), ::testing::IsEmpty());
}

TEST_F(GameSceneContent, StartsInTheGameStateWithTheTunedConfigAndItsScreens) {
  engine.LoadSceneNow(0);
  Frames(2);
  auto& b = bootstrap();
  EXPECT_EQ(b.GetCurrentGamestateID(), GameStateID::Game);
  // The addresses are compared: the bootstrap must use the same loaded config object, not another
  // one with equal values.
  ASSERT_EQ(b.GameConfig(), &resources.Load<Morvane::GameConfig>("Configs/GameConfig"));
  EXPECT_EQ(b.GameConfig()->TimeArrest(), 1.5f);
  EXPECT_EQ(b.GameConfig()->EditSkinPlayerLevel(), 3);
  EXPECT_EQ(b.GameConfig()->MoneyReward(), 3);
  ASSERT_NE(b.PlayerData(), nullptr);
  ASSERT_NE(b.GameData(), nullptr);
  EXPECT_TRUE(Screen<GameUI>().IsOpen());
  EXPECT_FALSE(Screen<FinishUI>().IsOpen());
  // A landscape screen keeps the authored vertical view and shows more to the sides.
  EXPECT_NEAR(engine::Camera::Main(engine.scene())->fieldOfView, 60.0f, 0.05f);

  // One change of state swaps the screens: the game screen closes and the finish screen opens,
  // with no frame in between.
  b.ChangeGameState(GameStateID::Result);
  EXPECT_FALSE(Screen<GameUI>().IsOpen());
  EXPECT_TRUE(Screen<FinishUI>().IsOpen());
}

TEST_F(GameSceneContent, RestartSavesAndTheNextSceneLoadsTheSave) {
  engine.LoadSceneNow(0);
  Frames(2);
  bootstrap().PlayerData()->IsFirstOpenGame = true;  // past its first day: no start bonus again
  bootstrap().PlayerData()->Money = 77;
  bootstrap().PlayerData()->LevelPlayer = 4;
  bootstrap().GameRestart(0);
  // The save must be in the store as soon as GameRestart returns, before the frames in which the
  // scene is loaded again.
  EXPECT_TRUE(engine.Module<engine::PreferencesModule>().Store().HasKey("saveKey"));
  Frames(2);
  // The bootstrap is asked for afresh after the reload instead of being kept in a variable, since
  // the objects of the old scene are replaced.
  EXPECT_EQ(bootstrap().PlayerData()->Money, 77);
  EXPECT_EQ(bootstrap().PlayerData()->LevelPlayer, 4);
  EXPECT_EQ(bootstrap().GetCurrentGamestateID(), GameStateID::Game);
}

}  // namespace
}  // namespace test
