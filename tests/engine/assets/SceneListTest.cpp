#include "ContentTest.h"

namespace assets_test {
namespace {

using Lines = std::vector<std::string>;

class SceneListTest : public ContentTest {};

TEST_F(SceneListTest, ScenesLoadByBuildIndexAndReplaceTheOldScene) {
  resources.InstallSceneList();
  EXPECT_EQ(engine.SceneCount(), 2);
  EXPECT_EQ(resources.SceneList(), (Lines{"Scenes/Menu", "Scenes/Game"}));

  engine.LoadSceneNow(0);
  EXPECT_EQ(engine.ActiveSceneIndex(), 0);
  ASSERT_NE(engine.scene().Find("Menu"), nullptr);
  engine.Frame(1.0f / 60);

  Log().clear();
  engine.LoadSceneNow(1);
  EXPECT_EQ(engine.scene().Find("Menu"), nullptr);
  EXPECT_NE(engine.scene().Find("Level/Police Station/Door"), nullptr);
  EXPECT_EQ(Log(), (Lines{"Menu.destroy", "Club.awake 5 peer=Handle", "Game.awake 2 peer=Police Station"}));
}

TEST_F(SceneListTest, ADeferredSceneLoadHappensAtTheEndOfTheFrame) {
  resources.InstallSceneList();
  engine.LoadSceneNow(1);
  engine.LoadScene(0);
  EXPECT_NE(engine.scene().Find("HUD"), nullptr);
  engine.Frame(1.0f / 60);
  EXPECT_EQ(engine.scene().Find("HUD"), nullptr);
  EXPECT_NE(engine.scene().Find("Menu"), nullptr);
}

}  // namespace
}  // namespace assets_test
