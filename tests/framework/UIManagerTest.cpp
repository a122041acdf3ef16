/*
 * Checks that UI screens open and close with the game states they are tied to. Start builds a
 * scene with a UIManager, a bootstrap and the states Loading, Game and Result, then lets the test
 * add its own screens. Most screens come from MakeScreen, whose panel child notes each time it is
 * switched on or off. The tests then change the state or call the manager, and read either IsOpen
 * or the journal, which also shows the order of closing and opening.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScreenHelpers.h"
#include "framework/ui/UIManager.h"
#include "support/GameScene.h"
#include "ui/FinishUI.h"
#include "ui/GameUI.h"

namespace test {
namespace {

using Morvane::GameStateID;
using ::testing::ElementsAre;

class Screens : public support::GameScene {
 protected:
  // The screens callback runs last but still inside the StartScene callback, so the test's screens
  // are set up together with the manager, the bootstrap and the states.
  void Start(const std::function<void()>& screens, std::vector<GameStateID> launch = {GameStateID::Game}) {
    StartScene([&] {
      manager = &engine.scene().CreateGameObject("UI").AddComponent<Morvane::UIManager>();
      MakeBootstrap(launch);
      for (GameStateID id : {GameStateID::Loading, GameStateID::Game, GameStateID::Result})
        MakeState(id, engine::EnumName(id));
      screens();
    });
  }
  Morvane::UIManager* manager = nullptr;
};

TEST_F(Screens, ScreensStartClosedAndOpenWithTheirState) {
  GameUI* hud = nullptr;
  FinishUI* result = nullptr;
  Start([&] {
    hud = &MakeScreen<GameUI>(engine, "HUD", {GameStateID::Game});
    result = &MakeScreen<FinishUI>(engine, "Result", {GameStateID::Result});
  });
  EXPECT_TRUE(hud->IsOpen());
  EXPECT_FALSE(result->IsOpen());
  bootstrap().ChangeGameState(GameStateID::Result);
  EXPECT_FALSE(hud->IsOpen());
  EXPECT_TRUE(result->IsOpen());
}

TEST_F(Screens, LaunchingThroughLoadingOpensAndClosesItsScreensOnTheWay) {
  Start([&] { MakeScreen<Morvane::UIScreen>(engine, "Splash", {GameStateID::Loading}); },
        {GameStateID::Loading, GameStateID::Game});
  // The panel is created active ("on"), closed at the start ("off"), opened by Loading ("on") and
  // closed on the move to Game ("off").
  EXPECT_THAT(JournalOf("Splash Panel"), ElementsAre("on", "off", "on", "off"));
}

TEST_F(Screens, ScreenOfTwoStatesClosesOnLeavingOneAndReopensOnTheOther) {
  Start([&] {
    auto& both = MakeScreen<GameUI>(engine, "HUD", {GameStateID::Game, GameStateID::Result});
    auto& flag = engine.scene().CreateGameObject("Flag");
    // The flag gets a probe too, so its switches land in the same journal as the panel's and their
    // relative order can be compared.
    flag.AddComponent<ActivityProbe>();
    support::SetField(both, "elementsToShowOnHide", std::vector<engine::Object*>{&flag});
    support::SetField(both, "elementsToHideOnOpen", std::vector<engine::Object*>{&flag});
  });
  // Drops the notes made during the scene start, leaving only those of the state change.
  journal().clear();
  bootstrap().ChangeGameState(GameStateID::Result);
  // The flag flashes on as the screen closes and goes off again as it reopens.
  EXPECT_THAT(journal(), ElementsAre("Flag:on", "HUD Panel:off", "Flag:off", "HUD Panel:on"));
}

TEST_F(Screens, ReenteringTheCurrentStateClosesAndReopensItsScreens) {
  Start([&] { MakeScreen<GameUI>(engine, "HUD", {GameStateID::Game}); });
  journal().clear();
  // Changing to the state that is already current is not ignored: it counts as leaving and
  // entering again.
  bootstrap().ChangeGameState(GameStateID::Game);
  EXPECT_THAT(JournalOf("HUD Panel"), ElementsAre("off", "on"));
}

TEST_F(Screens, ScreenThatDoesNotOpenWithStatesStaysClosed) {
  GameUI* hud = nullptr;
  // The final false clears shouldOpenWithState, which outweighs the listed states, both Game at
  // launch and Result later.
  Start([&] { hud = &MakeScreen<GameUI>(engine, "HUD", {GameStateID::Game, GameStateID::Result}, false); });
  EXPECT_FALSE(hud->IsOpen());
  bootstrap().ChangeGameState(GameStateID::Result);
  EXPECT_FALSE(hud->IsOpen());
}

TEST_F(Screens, PlainScreenWorksWithStatesButIsNeitherInjectedNorFetchable) {
  Morvane::UIScreen* plain = nullptr;
  GameUI* hud = nullptr;
  Start([&] {
    plain = &MakeScreen<Morvane::UIScreen>(engine, "Plain", {GameStateID::Game});
    hud = &MakeScreen<GameUI>(engine, "HUD", {GameStateID::Game});
  });
  EXPECT_TRUE(plain->IsOpen());
  // A screen of the plain UIScreen type cannot be fetched by that type, even though it is in the
  // scene and open.
  EXPECT_EQ(manager->GetUIScreen<Morvane::UIScreen>(), nullptr);
  EXPECT_EQ(manager->GetUIScreen<GameUI>(), hud);
  const auto& items = bootstrap().itemsToInject;
  // std::count compares pointers here. The plain screen must be absent, and the HUD must be
  // present exactly once, not merely present.
  EXPECT_EQ(std::count(items.begin(), items.end(), plain), 0);
  EXPECT_EQ(std::count(items.begin(), items.end(), hud), 1);
}

TEST_F(Screens, OpenAndCloseByTypeReachOnlyThatScreen) {
  GameUI* hud = nullptr;
  FinishUI* result = nullptr;
  Start([&] {
    hud = &MakeScreen<GameUI>(engine, "HUD", {GameStateID::Game});
    // With no states listed, only the OpenScreen call below can open this screen.
    result = &MakeScreen<FinishUI>(engine, "Result", {});
  });
  manager->OpenScreen<FinishUI>();
  manager->CloseScreen<GameUI>();
  EXPECT_TRUE(result->IsOpen());
  EXPECT_FALSE(hud->IsOpen());
}

TEST_F(Screens, PanelCanBeTheFirstChild) {
  Morvane::UIScreen* screen = nullptr;
  engine::GameObject* first = nullptr;
  Start([&] {
    auto& go = engine.scene().CreateGameObject("FromChild");
    first = &engine.scene().CreateGameObject("First", &go.transform());
    engine.scene().CreateGameObject("Second", &go.transform());
    screen = &go.AddComponent<Morvane::UIScreen>();
    // No panel is assigned, so the screen has to take its first child; the second child is there
    // to show that the choice goes by position.
    support::SetField(*screen, "getScreenFromChild", true);
    support::SetField(*screen, "shouldOpenWithState", true);
    support::SetField(*screen, "statesToOpenWith", std::vector<GameStateID>{GameStateID::Result});
  });
  EXPECT_EQ(screen->Panel(), first);
  // The scene launches into Game while this screen belongs to Result, so its panel must have been
  // switched off at the start.
  EXPECT_FALSE(first->activeSelf());
  bootstrap().ChangeGameState(GameStateID::Result);
  EXPECT_TRUE(first->activeSelf());
}

}  // namespace
}  // namespace test
