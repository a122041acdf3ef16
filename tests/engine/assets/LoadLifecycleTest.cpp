#include "ContentTest.h"

namespace assets_test {
namespace {

using Lines = std::vector<std::string>;

class LoadLifecycleTest : public ContentTest {};

TEST_F(LoadLifecycleTest, EveryLoadedObjectAwakesWithItsFieldsSetBeforeAnyStarts) {
  auto& team = resources.Instantiate(resources.LoadPrefab("Prefabs/Team"));
  // Team's peer names an object created after it: already set when Team awakes. The
  // inactive object stays asleep.
  EXPECT_EQ(Log(), (Lines{"Team.awake 1 peer=Late", "Early.awake 2", "Late.awake 4 peer=Team"}));
  engine.Frame(1.0f / 60);
  EXPECT_EQ(Log(), (Lines{"Team.awake 1 peer=Late", "Early.awake 2", "Late.awake 4 peer=Team", "Team.start",
                          "Early.start", "Late.start"}));
  Log().clear();
  At(team, "Asleep").SetActive(true);
  EXPECT_EQ(Log(), (Lines{"Asleep.awake 3"}));
}

TEST_F(LoadLifecycleTest, ASceneFileAwakesEverythingBeforeAnyStart) {
  resources.LoadSceneFile("Scenes/Game");
  EXPECT_EQ(Log(), (Lines{"Club.awake 5 peer=Handle", "Game.awake 2 peer=Police Station"}));
  engine.Frame(1.0f / 60);
  EXPECT_EQ(Log(), (Lines{"Club.awake 5 peer=Handle", "Game.awake 2 peer=Police Station", "Club.start",
                          "Game.start"}));
}

}  // namespace
}  // namespace assets_test
