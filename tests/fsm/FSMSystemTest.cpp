/*
 * Checks how the registry keeps and ticks the current state of the scene's machines. StartScene
 * makes the machines, EditState puts one into a state and thereby registers it, and Frames runs
 * the update passes. Scripted states log enter, update and exit under their label, and the tests
 * read these lines back through Updates and Transitions. Several tests change the registry from
 * inside an update, while the pass over it is still running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MachinesFixture.h"

namespace fsmtest {
namespace {

using ::testing::ElementsAre;
using Registry = MachinesFixture;

TEST_F(Registry, ATransitionReplacesTheMachinesEntryInPlace) {
  auto& a = MakeState("a");
  auto& b = MakeState("b");
  StartScene(3);
  for (TestFSM* m : machines) m->EditState(&a);
  const std::vector<std::int32_t> ids = system->Ids();
  ASSERT_THAT(ids, ElementsAre(machines[0]->GetInstanceID(), machines[1]->GetInstanceID(),
                               machines[2]->GetInstanceID()));

  machines[1]->EditState(&b);

  // Same ids in the same order: the middle machine's entry was overwritten, not removed and added
  // again at the end.
  EXPECT_EQ(system->Ids(), ids);
  EXPECT_EQ(system->StateOf(machines[1]->GetInstanceID()), machines[1]->CurrentState());
  EXPECT_EQ(Scripted(system->StateOf(machines[1]->GetInstanceID())).label, "b");
}

TEST_F(Registry, TicksEveryCurrentStateOncePerFrameWhateverTheGameState) {
  auto& a = MakeState("a");
  StartScene(1);
  machines[0]->EditState(&a);

  bootstrap().ChangeGameState(Morvane::GameStateID::Result);
  Frames(3);

  EXPECT_EQ(Scripted(machines[0]->CurrentState()).ticks, 3);
}

TEST_F(Registry, TwoMachinesDestroyedInOneFrameAreBothGoneBeforeTheNextUpdates) {
  StartScene(3);
  for (int i = 0; i < 3; ++i) machines[i]->EditState(&MakeState("m" + std::to_string(i)));
  const std::int32_t survivor = machines[2]->GetInstanceID();

  engine.scene().Destroy(machines[0]->gameObject());
  engine.scene().Destroy(machines[1]->gameObject());
  Frames(1);
  // Both exits are logged within the frame of destruction. The log is then cleared so that the
  // next check sees the second frame alone.
  EXPECT_THAT(Transitions(), ElementsAre("m0:enter", "m1:enter", "m2:enter", "m0:exit", "m1:exit"));
  log.clear();
  Frames(1);

  EXPECT_THAT(Updates(), ElementsAre("m2:update"));
  EXPECT_THAT(system->Ids(), ElementsAre(survivor));
}

struct PassCase {
  const char* name;
  int removed;  // which machine m0's first update removes
  std::vector<std::string> firstPass;
  std::vector<std::string> nextPass;
  friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

class RemovalDuringThePass : public MachinesFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(RemovalDuringThePass, SkipsTheRemovedMachineAndNoOther) {
  StartScene(3);
  std::vector<ScriptedState*> states;
  for (int i = 0; i < 3; ++i) states.push_back(&MakeState("m" + std::to_string(i)));
  // Acts in the first update only, so the second frame shows the registry after a single removal.
  states[0]->onUpdate = [this](ScriptedState& s) {
    if (s.ticks == 1) machines[static_cast<std::size_t>(GetParam().removed)]->RemoveFSM(0.0f);
  };
  for (int i = 0; i < 3; ++i) machines[i]->EditState(states[static_cast<std::size_t>(i)]);

  Frames(1);
  EXPECT_EQ(Updates(), GetParam().firstPass);
  log.clear();
  Frames(1);
  EXPECT_EQ(Updates(), GetParam().nextPass);
}

// A machine that removes itself has already logged its update, and m1 must still get its turn
// although the entries have moved. When m0 removes m1, m1 has not been reached yet and never
// updates, while m2 still does.
INSTANTIATE_TEST_SUITE_P(
    Registry, RemovalDuringThePass,
    ::testing::Values(
        PassCase{"itself", 0, {"m0:update", "m1:update", "m2:update"}, {"m1:update", "m2:update"}},
        PassCase{"a_later_one", 1, {"m0:update", "m2:update"}, {"m0:update", "m2:update"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Registry, AMachineRegisteredDuringThePassIsUpdatedInTheSameFrame) {
  auto& a = MakeState("a");
  auto& b = MakeState("b");
  StartScene(2);
  // Machine 1 has no entry until this callback runs, so b's update in the same frame shows that
  // the pass also reaches entries added while it runs.
  a.onUpdate = [this, &b](ScriptedState& s) {
    if (s.ticks == 1) machines[1]->EditState(&b);
  };
  machines[0]->EditState(&a);

  Frames(1);

  EXPECT_THAT(Updates(), ElementsAre("a:update", "b:update"));
}

}  // namespace
}  // namespace fsmtest
