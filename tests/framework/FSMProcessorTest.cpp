/*
 * Checks the generic state table on its own, without a scene: how states are registered under
 * keys, and what a change of state tells its listeners. States are shared pointers handed in by
 * the caller, and the processor returns them as plain pointers. A change leaves the old key, makes
 * the new state current and then announces it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "framework/bootstrap/FSMProcessor.h"
#include "framework/bootstrap/GameStateID.h"

namespace test {
namespace {

using Morvane::GameStateID;
using ::testing::ElementsAre;

// A state with nothing but a name, enough to tell two registrations under one key apart.
struct Named {
  std::string name;
};

TEST(FSMProcessorTest, SecondRegistrationUnderAKnownKeyKeepsTheFirst) {
  Morvane::FSMProcessor<GameStateID, Named> fsm;
  auto first = std::make_shared<Named>(Named{"first"});
  auto loading = std::make_shared<Named>(Named{"loading"});
  fsm.AddState(GameStateID::Game, first);
  fsm.AddState(GameStateID::Game, std::make_shared<Named>(Named{"second"}));
  fsm.AddState(GameStateID::Loading, loading);
  EXPECT_EQ(fsm.GetState(GameStateID::Game), first.get());
  // The states come back in the order they were added, and the refused second one leaves no trace.
  EXPECT_THAT(fsm.GetAllStates(), ElementsAre(first.get(), loading.get()));
  EXPECT_EQ(fsm.GetState(GameStateID::Shop), nullptr);
}

TEST(FSMProcessorTest, ChangeLeavesTheCurrentKeyLogsAndEntersTheNewOne) {
  Morvane::FSMProcessor<GameStateID, Named> fsm;
  auto game = std::make_shared<Named>(Named{"game"});
  auto result = std::make_shared<Named>(Named{"result"});
  fsm.AddState(GameStateID::Game, game);
  fsm.AddState(GameStateID::Result, result);
  std::vector<std::string> events;
  fsm.OnStateExit.Subscribe(engine::Delegate<void(GameStateID)>(
      [&](GameStateID id) { events.push_back("exit " + engine::EnumName(id)); }));
  fsm.OnStateEnter.Subscribe(engine::Delegate<void(GameStateID)>([&](GameStateID id) {
    // The suffix appears if the new state is already current when its enter listeners run. It is
    // tested for Result alone, so entering Game is recorded without it.
    events.push_back("enter " + engine::EnumName(id) +
                     (fsm.CurrentState() == result.get() ? " now result" : ""));
  }));
  EXPECT_EQ(fsm.CurrentState(), nullptr);

  // The debug switch is shared by the whole process, so its old value is put back after the
  // changes to leave other tests unaffected.
  const bool debug = engine::log::IsDebugEnabled();
  engine::log::SetDebugEnabled(true);
  engine::log::Capture capture;
  fsm.ChangeState(GameStateID::Game);
  fsm.ChangeState(GameStateID::Result);
  engine::log::SetDebugEnabled(debug);

  // The first change has no state to leave, so the list starts with an enter and has no exit
  // before it.
  EXPECT_THAT(events, ElementsAre("enter Game", "exit Game", "enter Result now result"));
  EXPECT_EQ(fsm.CurrentStateKey(), GameStateID::Result);
  EXPECT_TRUE(capture.Contains(engine::log::Level::Debug, "State changed to <color=orange>Result</color>"));
}

}  // namespace
}  // namespace test
