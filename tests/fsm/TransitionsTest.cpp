/*
 * Drives state machines through real frames and checks the order of entries and exits, the timing
 * of delayed transitions and the clean-up on removal. Most tests build template states, call
 * StartScene, which ends with one start-up frame, then request transitions and step time with
 * Frames or RunFor. The scripted states append to one shared log, and Transitions() filters the
 * update lines out of it. Apart from the first test, StartScene gets no first state, so entries
 * come from the test's own calls or from its scripts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MachinesFixture.h"

namespace fsmtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Machine = MachinesFixture;

TEST_F(Machine, StartsThreeTenthsOfASecondAfterItsStartWithTheBootstrapsRecords) {
  auto& idle = MakeState("idle");
  StartScene(1, &idle);
  TestFSM& m = *machines[0];
  const double started = Now();

  // Stops one frame short of the delay. At 60 frames a second, three tenths of a second is 18
  // frames: 17 run here and the 18th runs below.
  RunFor(FSMBehaviour::DELAY_INIT_FSM - kFrame);
  EXPECT_EQ(m.inits, 0);
  EXPECT_EQ(m.CurrentState(), nullptr);
  EXPECT_EQ(m.GameData(), nullptr);
  EXPECT_THAT(system->Ids(), IsEmpty());

  Frames(1);
  EXPECT_EQ(m.inits, 1);
  EXPECT_NEAR(m.initTime - started, FSMBehaviour::DELAY_INIT_FSM, 1e-4);
  EXPECT_EQ(m.GameData(), bootstrap().GameData());
  EXPECT_EQ(m.PlayerData(), bootstrap().PlayerData());
  EXPECT_EQ(m.GameConfig(), &config);
  State* current = m.CurrentState();
  ASSERT_NE(current, nullptr);
  // The machine runs a copy, so the current state must not be the template's own address.
  EXPECT_NE(current, &idle);
  EXPECT_EQ(current->GetFSM<TestFSM>(), &m);
  EXPECT_EQ(current->GameData(), bootstrap().GameData());
  EXPECT_THAT(system->Ids(), ElementsAre(m.GetInstanceID()));
  EXPECT_EQ(system->StateOf(m.GetInstanceID()), current);
}

TEST_F(Machine, EntersAFreshCopyOnEveryEntryAndDropsTheOldOneAtTheEndOfTheFrame) {
  auto& patrol = MakeState("patrol");
  auto& other = MakeState<OtherState>("other");
  StartScene(1);
  TestFSM& m = *machines[0];

  m.EditState(&patrol);
  ScriptedState& first = Scripted(m.CurrentState());
  // Marks this copy's run-time progress. The 0 expected of the second copy then proves that it was
  // taken from the template and not from the state being left.
  first.ticks = 5;
  // A handle can be tested after its object is gone, whereas the reference `first` must not be
  // touched once the frame below has run.
  engine::Handle<State> firstHandle(&first);
  m.EditState(&patrol);
  ScriptedState& second = Scripted(m.CurrentState());

  EXPECT_NE(&first, &second);
  EXPECT_NE(&second, &patrol);
  EXPECT_EQ(second.ticks, 0);
  EXPECT_EQ(second.label, "patrol");
  EXPECT_EQ(second.FSM(), &m);
  EXPECT_EQ(patrol.FSM(), nullptr);
  EXPECT_TRUE(m.IsInStateOf(&patrol));
  EXPECT_FALSE(m.IsInStateOf(&other));
  EXPECT_TRUE(firstHandle);  // still there until the frame ends
  Frames(1);
  EXPECT_FALSE(firstHandle);
  // Updates reach the entered copy, never the template. The copy ticks on this frame although the
  // machine's delayed Init has not run yet.
  EXPECT_EQ(patrol.ticks, 0);
  EXPECT_EQ(second.ticks, 1);
}

TEST_F(Machine, LeavesTheOldStateBeforeEnteringTheNewOneWhichIsAlreadyCurrentInItsOnEnter) {
  auto& a = MakeState("a");
  auto& b = MakeState("b");
  bool currentDuringEnter = false;
  // Copies take the scripts along, so `s` is the copy being entered and not `b` itself.
  b.onEnter = [&](ScriptedState& s) {
    const FSMBehaviour* fsm = s.FSM();
    currentDuringEnter = fsm && fsm->CurrentState() == &s;
  };
  StartScene(1);

  machines[0]->EditState(&a);
  machines[0]->SetState(&b);

  // No frame has run since the two calls, so both EditState and SetState must enter their state
  // before they return.
  EXPECT_THAT(Transitions(), ElementsAre("a:enter", "a:exit", "b:enter"));
  EXPECT_TRUE(currentDuringEnter);
}

TEST_F(Machine, ATransitionInsideOnEnterLeavesTheFirstStateAndReportsTheNewest) {
  auto& hop = MakeState("hop");
  auto& land = MakeState("land");
  hop.onEnter = [&](ScriptedState& s) { s.FSM()->EditState(&land); };
  StartScene(1);
  TestFSM& m = *machines[0];

  m.EditState(&hop);

  EXPECT_THAT(Transitions(), ElementsAre("hop:enter", "hop:exit", "land:enter"));
  EXPECT_EQ(Scripted(m.CurrentState()).label, "land");
  // The nested request finishes inside the outer one. If the outer call recorded its own state
  // after OnEnter returned, the machine or the system would fall back to hop, which has already
  // been left.
  EXPECT_EQ(system->StateOf(m.GetInstanceID()), m.CurrentState());
  Frames(1);
  EXPECT_THAT(Updates(), ElementsAre("land:update"));
}

// Leaving a state whose OnExit starts a transition must neither recurse nor leave the state it
// entered behind: every entered copy is exited once and the outer request wins.
TEST_F(Machine, ATransitionInsideOnExitIsEnteredAndLeftAgainForTheOuterRequest) {
  auto& a = MakeState("a");
  auto& detour = MakeState("detour");
  auto& b = MakeState("b");
  a.onExit = [&](ScriptedState& s) { s.FSM()->EditState(&detour); };
  StartScene(1);
  TestFSM& m = *machines[0];

  m.EditState(&a);
  m.EditState(&b);

  // Step logs before it runs the script, so a:exit comes ahead of the detour that its script
  // starts.
  EXPECT_THAT(Transitions(), ElementsAre("a:enter", "a:exit", "detour:enter", "detour:exit", "b:enter"));
  EXPECT_EQ(Scripted(m.CurrentState()).label, "b");
  EXPECT_EQ(system->StateOf(m.GetInstanceID()), m.CurrentState());
}

TEST_F(Machine, ALaterDelayedTransitionReplacesTheOneScheduledBefore) {
  auto& a = MakeState("a");
  auto& b = MakeState("b");
  StartScene(1);
  TestFSM& m = *machines[0];

  // Both requests fall due at the same moment: 0 + 1.5 s for a, and 0.5 + 1.0 s for b. If a were
  // still pending, its entry would show up beside b's.
  m.SetStateDelay(&a, 1.5f);
  RunFor(0.5f);
  m.SetStateDelay(&b, 1.0f);
  RunFor(1.0f - kFrame);
  EXPECT_THAT(Transitions(), IsEmpty());
  Frames(1);  // 1.5 s after the first call
  EXPECT_THAT(Transitions(), ElementsAre("b:enter"));
  EXPECT_FALSE(m.HasScheduledTransition());
  // Runs well past both due times, to catch a replaced transition that fires late.
  RunFor(2.0f);
  EXPECT_THAT(Transitions(), ElementsAre("b:enter"));
}

struct ImmediateCase {
  const char* name;
  bool cancel;
  // The whole log expected once the scheduled time has passed.
  std::vector<std::string> after;
  // Lets GoogleTest print the case by name in its messages instead of dumping its bytes.
  friend void PrintTo(const ImmediateCase& c, std::ostream* os) { *os << c.name; }
};

class ImmediateTransition : public MachinesFixture, public ::testing::WithParamInterface<ImmediateCase> {};

TEST_P(ImmediateTransition, DoesNotCancelTheScheduledOneUnlessAskedTo) {
  auto& a = MakeState("a");
  auto& b = MakeState("b");
  StartScene(1);
  TestFSM& m = *machines[0];

  m.SetStateDelay(&a, 1.5f);
  m.EditState(&b);
  if (GetParam().cancel) m.StopScheduledTransitionToState();
  EXPECT_THAT(Transitions(), ElementsAre("b:enter"));
  // 89 of the 90 frames until a is due, so both cases must still look alike here.
  RunFor(1.5f - kFrame);
  EXPECT_THAT(Transitions(), ElementsAre("b:enter"));
  RunFor(1.0f);
  EXPECT_EQ(Transitions(), GetParam().after);
}

// The last argument turns the case names into test name suffixes, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Machine, ImmediateTransition,
                         ::testing::Values(ImmediateCase{"kept", false, {"b:enter", "b:exit", "a:enter"}},
                                           ImmediateCase{"cancelled", true, {"b:enter"}}),
                         [](const auto& p) { return std::string(p.param.name); });

// The entered state may schedule its own successor; that one must stay cancellable.
TEST_F(Machine, ATransitionScheduledByTheStateADelayedTransitionEnteredCanStillBeCancelled) {
  auto& a = MakeState("a");
  auto& b = MakeState("b");
  // This schedules b while a's own delayed transition is still being carried out. Clearing the
  // pending record only after the entry would wipe out b's as well, and the stop below would have
  // nothing to cancel.
  a.onEnter = [&](ScriptedState& s) { s.FSM()->SetStateDelay(&b, 0.5f); };
  StartScene(1);
  TestFSM& m = *machines[0];

  m.SetStateDelay(&a, 0.2f);
  RunFor(0.2f);
  EXPECT_THAT(Transitions(), ElementsAre("a:enter"));
  EXPECT_TRUE(m.HasScheduledTransition());
  m.StopScheduledTransitionToState();
  RunFor(1.0f);
  EXPECT_THAT(Transitions(), ElementsAre("a:enter"));
}

TEST_F(Machine, RemovalLeavesTheStateUnregistersAndDestroysTheObjectAfterTheDelay) {
  auto& a = MakeState("a");
  auto& later = MakeState("later");
  StartScene(2);
  TestFSM& m = *machines[0];
  m.EditState(&a);
  // Shares the template with the machine being removed. Its state must survive, which is why only
  // one a:exit is expected.
  machines[1]->EditState(&a);
  // Due after 0.1 s, while the object still has 0.5 s to live, so it would fire unless removal
  // cancels it.
  m.SetStateDelay(&later, 0.1f);
  engine::Handle<engine::GameObject> object(&m.gameObject());

  m.RemoveFSM(0.5f);
  // The exit and the unregistering happen within RemoveFSM itself; only the object's destruction
  // waits.
  EXPECT_THAT(Transitions(), ElementsAre("a:enter", "a:enter", "a:exit"));
  EXPECT_THAT(system->Ids(), ElementsAre(machines[1]->GetInstanceID()));
  RunFor(0.25f);
  EXPECT_TRUE(object);
  // Brings the total to 0.75 s, past the 0.5 s delay.
  RunFor(0.5f);
  EXPECT_FALSE(object);
  // Neither the scheduled state nor a second exit on the way out.
  EXPECT_THAT(Transitions(), ElementsAre("a:enter", "a:enter", "a:exit"));
}

TEST_F(Machine, AScheduledTransitionDiesWithTheMachinesObject) {
  auto& a = MakeState("a");
  StartScene(1);
  machines[0]->SetStateDelay(&a, 0.5f);

  // No state was entered, so there is nothing to exit and the log must stay empty.
  engine.scene().Destroy(machines[0]->gameObject());
  RunFor(1.0f);

  EXPECT_THAT(Transitions(), IsEmpty());
}

TEST_F(Machine, RefusesToEnterNoState) {
  StartScene(1);
  EXPECT_THROW(machines[0]->EditState(nullptr), std::invalid_argument);
  // The delayed form must refuse at the call, not when the transition falls due.
  EXPECT_THROW(machines[0]->SetStateDelay(nullptr, 1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace fsmtest
