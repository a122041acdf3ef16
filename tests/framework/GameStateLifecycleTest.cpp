/*
 * Checks the order in which systems hear their hooks as game states start, change, join and end.
 * Tests build a small scene inside StartScene, with a bootstrap, state objects and test systems
 * below them, and the systems write each hook they hear into a shared journal. The assertions
 * compare the journal, which is cleared between phases so that a list shows one phase alone.
 * Listeners on the bootstrap's events write into the same journal, which puts hooks and events in
 * one sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestSystems.h"
#include "framework/installers/GameStateInstaller.h"
#include "support/GameScene.h"

namespace test {
namespace {

using Morvane::GameStateID;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A plain name for the scene fixture, so that these tests form a suite of their own.
class GameStateLifecycle : public support::GameScene {};

TEST_F(GameStateLifecycle, SystemHearsItsHooksInLifeOrderFromStartToRestart) {
  // The loader does nothing and one scene is declared, so GameRestart(0) has a valid index to ask
  // for while the test scene stays in place.
  engine.SetSceneLoader([](engine::Engine&, int) {}, 1);
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    MakeSystem<RecordingSystem<1>>("A", &MakeState(GameStateID::Game, "Game"));
    MakeState(GameStateID::Result, "Result");
  });
  // The part after @ matches the state that was current when the hook ran. On the very first entry
  // there is none yet.
  EXPECT_THAT(JournalOf("A"), ElementsAre("OnGameStart", "OnInit", "OnStateEnter@none"));
  journal().clear();

  // The second frame of 1/60 s completes the first fixed step of 0.02 s.
  Frames(1);
  EXPECT_THAT(JournalOf("A"), ElementsAre("OnFixedUpdate", "OnUpdate", "OnLateUpdate"));
  journal().clear();

  bootstrap().ChangeGameState(GameStateID::Result);
  // The system belongs to Game, which is no longer current, and still hears OnGameEnd: the end of
  // the game reaches systems outside the current state too.
  bootstrap().GameRestart(0);
  EXPECT_THAT(JournalOf("A"), ElementsAre("OnStateExit@Game", "OnGameEnd"));
}

TEST_F(GameStateLifecycle, StartUpFrameCallsNoPerFrameHookAndTheNextFrameDoes) {
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    MakeSystem<UpdateOnlySystem<1>>("U", &MakeState(GameStateID::Game, "Game"));
  });
  EXPECT_THAT(JournalOf("U"), IsEmpty());
  Frames(1);
  EXPECT_THAT(JournalOf("U"), ElementsAre("OnUpdate"));
}

TEST_F(GameStateLifecycle, StateChangeRunsExitListenersExitHooksInitEnterHooksEnterListenersInOrder) {
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    MakeSystem<RecordingSystem<1>>("G", &MakeState(GameStateID::Game, "Game"));
    MakeSystem<RecordingSystem<2>>("R", &MakeState(GameStateID::Result, "Result"));
  });
  journal().clear();
  auto& b = bootstrap();
  // The optional is read without a check, which holds here because a launch state has been entered
  // before any listener runs.
  auto current = [&b] { return engine::EnumName(*b.GetCurrentGamestateID()); };
  b.StateExitEvent.Subscribe(engine::Delegate<void(GameStateID)>([&](GameStateID id) {
    journal().push_back("exit listener:" + engine::EnumName(id) + "@" + current());
  }));
  b.StateEnterEvent.Subscribe(engine::Delegate<void(GameStateID)>([&](GameStateID id) {
    journal().push_back("enter listener:" + engine::EnumName(id) + "@" + current());
  }));

  b.ChangeGameState(GameStateID::Result);

  // Exit listeners come before exit hooks, but enter listeners come after enter hooks. Game is
  // still reported as current throughout; the bootstrap switches to Result after the last enter
  // listener.
  EXPECT_THAT(journal(), ElementsAre("exit listener:Game@Game", "G:OnStateExit@Game", "R:OnInit",
                                     "R:OnStateEnter@Game", "enter listener:Result@Game"));
  EXPECT_EQ(b.GetCurrentGamestateID(), GameStateID::Result);
  EXPECT_EQ(b.GetLastGamestateID(), GameStateID::Game);
}

TEST_F(GameStateLifecycle, ReenteringTheCurrentStateExitsAndEntersAgainWithoutASecondInit) {
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    MakeSystem<RecordingSystem<1>>("G", &MakeState(GameStateID::Game, "Game"));
  });
  journal().clear();
  bootstrap().ChangeGameState(GameStateID::Game);
  // Entering the current state again is a full change with exit and enter. OnInit is missing
  // because it ran at the first entry.
  EXPECT_THAT(JournalOf("G"), ElementsAre("OnStateExit@Game", "OnStateEnter@Game"));
  EXPECT_EQ(bootstrap().GetLastGamestateID(), GameStateID::Game);
}

TEST_F(GameStateLifecycle, LaunchStatesAreEnteredInOrderAndTheLastStaysCurrent) {
  StartScene([&] {
    MakeBootstrap({GameStateID::Loading, GameStateID::Game});
    MakeSystem<RecordingSystem<1>>("L", &MakeState(GameStateID::Loading, "Loading"));
    MakeSystem<RecordingSystem<2>>("G", &MakeState(GameStateID::Game, "Game"));
  });
  // OnGameStart reaches the systems of both states before the first one is entered. Loading is
  // then entered and left within start-up, while Game's OnInit waits until its own turn.
  EXPECT_THAT(journal(), ElementsAre("L:OnGameStart", "G:OnGameStart", "L:OnInit", "L:OnStateEnter@none",
                                     "L:OnStateExit@Loading", "G:OnInit", "G:OnStateEnter@Loading"));
  EXPECT_EQ(bootstrap().GetCurrentGamestateID(), GameStateID::Game);
  EXPECT_EQ(bootstrap().GetLastGamestateID(), GameStateID::Loading);
}

TEST_F(GameStateLifecycle, LastStateHasNoValueUntilASecondStateIsEntered) {
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    MakeState(GameStateID::Game, "Game");
  });
  EXPECT_EQ(bootstrap().GetCurrentGamestateID(), GameStateID::Game);
  EXPECT_FALSE(bootstrap().GetLastGamestateID().has_value());
}

TEST_F(GameStateLifecycle, StateJoinedAtTheBeginningRunsFirstAndInitialisesOnceWithoutItsEnterHooks) {
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    auto& game = MakeState(GameStateID::Game, "Game");
    auto* component = game.GetComponent<Morvane::GameStateComponent>();
    support::SetField(*component, "useAdditionalStates", true);
    // Pause is joined in front of Game, so its system B runs ahead of A even though Game was
    // created first.
    support::SetField(*component, "additionalStatesInTheBegining",
                      std::vector<GameStateID>{GameStateID::Pause});
    MakeSystem<RecordingSystem<1>>("A", &game);
    MakeSystem<RecordingSystem<2>>("B", &MakeState(GameStateID::Pause, "Pause"));
  });
  // B gets OnInit as part of Game but no OnStateEnter, because Pause itself has not been entered.
  EXPECT_THAT(journal(),
              ElementsAre("B:OnGameStart", "A:OnGameStart", "B:OnInit", "A:OnInit", "A:OnStateEnter@none"));
  journal().clear();

  Frames(1);
  // The order holds within each phase: both systems finish the fixed update before either hears
  // the normal one.
  EXPECT_THAT(journal(), ElementsAre("B:OnFixedUpdate", "A:OnFixedUpdate", "B:OnUpdate", "A:OnUpdate",
                                     "B:OnLateUpdate", "A:OnLateUpdate"));
  journal().clear();

  bootstrap().ChangeGameState(GameStateID::Pause);
  // Now Pause is entered in its own right and B hears OnStateEnter. Its OnInit is not repeated, as
  // it already ran while Pause was joined to Game.
  EXPECT_THAT(journal(), ElementsAre("A:OnStateExit@Game", "B:OnStateEnter@Game"));
}

TEST_F(GameStateLifecycle, JoiningIsNotTransitive) {
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    // Makes one state run another after its own systems; both the switch and the list have to be
    // set on the state's component.
    auto join = [&](engine::GameObject& go, GameStateID end) {
      auto* c = go.GetComponent<Morvane::GameStateComponent>();
      support::SetField(*c, "useAdditionalStates", true);
      support::SetField(*c, "additionalStatesInTheEnd", std::vector<GameStateID>{end});
    };
    auto& game = MakeState(GameStateID::Game, "Game");
    auto& pause = MakeState(GameStateID::Pause, "Pause");
    join(game, GameStateID::Pause);
    join(pause, GameStateID::Menu);
    MakeSystem<UpdateOnlySystem<1>>("G", &game);
    MakeSystem<UpdateOnlySystem<2>>("P", &pause);
    MakeSystem<UpdateOnlySystem<3>>("M", &MakeState(GameStateID::Menu, "Menu"));
  });
  Frames(1);
  // Game brings in Pause, and Pause names Menu, yet M stays silent: a joined state's own joins are
  // not followed.
  EXPECT_THAT(journal(), ElementsAre("G:OnUpdate", "P:OnUpdate"));
}

TEST_F(GameStateLifecycle, DiscoverySkipsSwitchedOffSubtreesAndTakesOneSystemPerObject) {
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    auto& game = MakeState(GameStateID::Game, "Game");
    auto& off = engine.scene().CreateGameObject("Off", &game.transform());
    MakeSystem<InitOnlySystem<1>>("UnderOff", &off);
    // The object is switched off while the scene is still being built, so it is already inactive
    // when the systems are collected.
    off.SetActive(false);
    auto& twice = MakeSystem<InitOnlySystem<2>>("Twice", &game);
    // A second system on the same object, added after the first. The journal shows that the first
    // one is taken and this one hears nothing.
    Morvane::AddSystem<RecordingSystem<1>>(twice.gameObject());
    MakeSystem<InitOnlySystem<3>>("Last", &game);
  });
  EXPECT_THAT(journal(), ElementsAre("Twice:OnInit", "Last:OnInit"));
  // The two are Twice and Last; the system under the inactive object is not counted.
  EXPECT_EQ(StateOf(GameStateID::Game).Systems.size(), 2u);
}

TEST_F(GameStateLifecycle, HookListsHoldOnlyClassesThatOverrideTheHook) {
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    auto& game = MakeState(GameStateID::Game, "Game");
    MakeSystem<UpdateOnlySystem<1>>("U", &game);
    // Its OnInit comes from a base class and must still count as overridden, which the journal
    // confirms at the end.
    MakeSystem<InheritsInitSystem>("Inherits", &game);
  });
  auto& state = StateOf(GameStateID::Game);
  EXPECT_EQ(state.ListSize(Morvane::kHookOnUpdate), 0u);  // still the start-up frame
  Frames(1);
  // The state has two systems but one entry here, since a system that does not override a hook is
  // left out of that hook's list.
  EXPECT_EQ(state.ListSize(Morvane::kHookOnUpdate), 1u);
  EXPECT_EQ(state.ListSize(Morvane::kHookOnStateEnter), 0u);
  EXPECT_EQ(state.ListSize(Morvane::kHookOnLateUpdate), 0u);
  EXPECT_THAT(journal(), ElementsAre("Inherits:OnInit", "U:OnUpdate"));
}

TEST_F(GameStateLifecycle, SingleLaunchStateIgnoresTheArrayWhenUseArrayIsClear) {
  StartScene([&] {
    auto& go = MakeBootstrap({GameStateID::Loading, GameStateID::Game});
    auto* installer = go.GetComponent<Morvane::GameStateInstaller>();
    // The bootstrap was given two launch states above; with the switch clear, the single field
    // replaces them. Neither Loading nor Game has a state object here, so falling back to the
    // array could not work.
    support::SetField(*installer, "useArray", false);
    support::SetField(*installer, "firstGameState", GameStateID::Result);
    MakeState(GameStateID::Result, "Result");
  });
  EXPECT_THAT(bootstrap().launchStates, ElementsAre(GameStateID::Result));
}

TEST_F(GameStateLifecycle, ChangingToAStateWithoutAComponentIsAClearError) {
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    MakeState(GameStateID::Game, "Game");
  });
  EXPECT_THROW(bootstrap().ChangeGameState(GameStateID::Shop), std::logic_error);
  // The failed change leaves Game as the current state, so a caller that catches the error still
  // has a valid one.
  EXPECT_EQ(bootstrap().GetCurrentGamestateID(), GameStateID::Game);
}

}  // namespace
}  // namespace test
