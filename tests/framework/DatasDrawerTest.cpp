/*
 * Checks the debug views that list the live player and game records as rows of name, value and
 * depth. The fixture starts a scene with a bootstrap, a Game state and the drawer, which makes one
 * view for each of the two records. The tests write straight into the bootstrap's records and ask
 * the views for their rows again, so the rows must be read from the record at every call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cameras/CameraSwitcherComponent.h"
#include "framework/tools/DatasDrawer.h"
#include "framework/tools/GameDataDrawer.h"
#include "framework/tools/PlayerDataDrawer.h"
#include "player/PlayerDataComponent.h"
#include "support/GameScene.h"

namespace test {
namespace {

using Morvane::GameStateID;
using Morvane::Tools::FieldRow;
using ::testing::Contains;

// The drawer is created while the scene is being built, together with the bootstrap whose records
// it shows.
class LiveRecordView : public support::GameScene {
 protected:
  void SetUp() override {
    StartScene([this] {
      MakeBootstrap({GameStateID::Game});
      MakeState(GameStateID::Game, "Game");
      drawer = &engine.scene().CreateGameObject("Datas").AddComponent<Morvane::Tools::DatasDrawer>();
    });
  }
  Morvane::Tools::DatasDrawer* drawer = nullptr;
};

TEST_F(LiveRecordView, ShowsThePublishedRecordsAndFollowsTheirChanges) {
  auto* player = drawer->PlayerView();
  auto* game = drawer->GameView();
  ASSERT_TRUE(player && game);
  // The pointers are compared, not the contents: view and bootstrap share one record, so later
  // writes need no message to the view.
  EXPECT_EQ(player->Data(), bootstrap().PlayerData());
  EXPECT_EQ(game->Data(), bootstrap().GameData());
  EXPECT_EQ(player->gameObject().transform().parent(), &drawer->transform());

  // The last number is the depth of the row: 0 for a field of the record, 1 for an element inside
  // a container.
  EXPECT_THAT(player->Rows(), Contains(FieldRow{"LevelPlayer", "1", 0}));
  bootstrap().PlayerData()->Money = 250;
  bootstrap().PlayerData()->CrimeRatePartsLevel[PartLevelType::Park] = 12.5f;
  bootstrap().GameData()->CurrentCountCoughtCriminals = 4;
  EXPECT_THAT(player->Rows(), Contains(FieldRow{"Money", "250", 0}));
  // A container gives a row with its count, followed by deeper rows for its elements; Park with
  // 12.5 is the one entry here.
  EXPECT_THAT(player->Rows(), Contains(FieldRow{"CrimeRatePartsLevel", "1 entry", 0}));
  EXPECT_THAT(player->Rows(), Contains(FieldRow{"Park", "12.5", 1}));
  EXPECT_THAT(game->Rows(), Contains(FieldRow{"CurrentCountCoughtCriminals", "4", 0}));
  EXPECT_THAT(game->Rows(), Contains(FieldRow{"CameraPlayer", "none", 0}));
}

// The record knows the officer's and the cameras' classes only by declaration; their folders
// supply the reflection, and the view must still name what the references point at.
TEST_F(LiveRecordView, ShowsTheGameRecordsReferencesToGameplayClasses) {
  auto* game = drawer->GameView();
  ASSERT_TRUE(game);
  EXPECT_THAT(game->Rows(), Contains(FieldRow{"PlayerData", "none", 0}));
  EXPECT_THAT(game->Rows(), Contains(FieldRow{"Cameras", "0 items", 0}));

  auto& officer = engine.scene().CreateGameObject("Officer").AddComponent<PlayerDataComponent>();
  auto& front = engine.scene().CreateGameObject("Front").AddComponent<CameraSwitcherComponent>();
  bootstrap().GameData()->PlayerData = engine::Handle<PlayerDataComponent>(&officer);
  bootstrap().GameData()->Cameras.emplace_back(&front);
  // A set reference is shown as the quoted name of the object that carries the component; the same
  // field read none before it was assigned.
  EXPECT_THAT(game->Rows(), Contains(FieldRow{"PlayerData", "'Officer'", 0}));
  EXPECT_THAT(game->Rows(), Contains(FieldRow{"Cameras", "1 item", 0}));
  // List elements are named by their index in brackets, where map entries use their key.
  EXPECT_THAT(game->Rows(), Contains(FieldRow{"[0]", "'Front'", 1}));
}

}  // namespace
}  // namespace test
