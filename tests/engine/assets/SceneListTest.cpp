/*
 * Covers the scene list: loading by build index at once or at the end of a frame, and refusing an
 * empty list. InstallSceneList comes before the indexed loads, and the shared Log() shows the
 * order in which old objects go and new ones wake.
 */
#include <gmock/gmock.h>

#include "ContentTest.h"
#include "engine/assets/ValidateContent.h"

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

  // Drops what the first scene logged, so the comparison below sees the switch alone.
  Log().clear();
  engine.LoadSceneNow(1);
  EXPECT_EQ(engine.scene().Find("Menu"), nullptr);
  EXPECT_NE(engine.scene().Find("Level/Police Station/Door"), nullptr);
  // The old scene is destroyed before the new one wakes, and peer handles already resolve inside
  // Awake.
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

TEST_F(SceneListTest, AnEmptySceneListFailsInstallingAndValidationAlike) {
  const TempContent content;
  content.Write("scenes.json", R"({"scenes": []})");
  resources.SetRoot(content.root());
  const std::string message = "scenes.json: \"scenes\" lists no scene; the game starts with the first one";
  try {
    resources.InstallSceneList();
    ADD_FAILURE() << "an empty scene list was installed";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
  // ElementsAre with one argument also demands that this is the sole error.
  EXPECT_THAT(engine::ValidateContent(content.root()), ::testing::ElementsAre(message));
}

}  // namespace
}  // namespace assets_test
