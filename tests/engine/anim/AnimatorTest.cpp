/*
 * Drives an animator through its parameters and through direct Play and CrossFade calls, then
 * reads back the state, play time and fade weight. Play takes effect at once, whereas a changed
 * parameter moves the state only in the next Step. Tests that need a different table edit the
 * fixture's copy before creating the animator. The last test uses no scene: it breaks a table one
 * field at a time and checks the complaint.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"

namespace anim_test {
namespace {

using Animator = AnimTest;
using Mode = engine::AnimatorConditionMode;

TEST_F(Animator, StartsInTheDefaultStateWithTheDeclaredParameters) {
  engine::Animator& a = Animated(&controller);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  EXPECT_FALSE(a.GetBool("Move"));
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.0f);
}

TEST_F(Animator, ATriggerIsUsedUpByTheTransitionItFires) {
  engine::Animator& a = Animated(&controller);
  a.SetTrigger("Attack");
  Step();
  EXPECT_EQ(a.CurrentStateName(), "Attack");
  EXPECT_FALSE(a.IsTriggerSet("Attack"));
  // Half a second is 30 frames, and the extra one leaves room for the hand-over to Idle.
  Step(31);  // the half-second swing ends and hands back to Idle
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  // A trigger that was still set would start a second swing within this second.
  Step(60);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
}

TEST_F(Animator, ATriggerNoTransitionWantsStaysSetUntilReset) {
  // Index 0 is the transition from "Any" to Attack, the only one that tests this trigger.
  controller.transitions.erase(controller.transitions.begin());  // nothing reacts to Attack now
  engine::Animator& a = Animated(&controller);
  a.SetTrigger("Attack");
  Step(5);
  EXPECT_TRUE(a.IsTriggerSet("Attack"));
  a.ResetTrigger("Attack");
  EXPECT_FALSE(a.IsTriggerSet("Attack"));
}

TEST_F(Animator, PlayingTheStateThatPlaysDoesNotRestartIt) {
  engine::Animator& a = Animated(&controller);
  a.Play("Run");
  // Must come before the first Step: with Move false, the Run to Idle transition would fire at
  // once and the test would measure Idle.
  a.SetBool("Move", true);  // keeps Run from handing back to Idle
  Step(30);
  const float before = a.normalizedTime();
  EXPECT_NEAR(before, 0.5f, 1e-3f);
  // Asking for the same state every frame must not reset its clock: 30 frames before the loop and
  // 30 inside it make 60, one full play of Run.
  for (int i = 0; i < 30; ++i) {
    a.Play("Run");
    Step();
  }
  EXPECT_NEAR(a.normalizedTime(), 1.0f, 1e-3f);  // looping states count on past one play
  a.Play("Idle");
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.0f);
}

TEST_F(Animator, ABoolMovesBetweenStatesBothWays) {
  engine::Animator& a = Animated(&controller);
  a.SetBool("Move", true);
  Step();
  EXPECT_EQ(a.CurrentStateName(), "Run");
  EXPECT_TRUE(a.GetBool("Move"));
  // Unlike a trigger, a bool is not used up by the transition it fires, so Run lasts until Move is
  // cleared.
  Step(10);
  EXPECT_EQ(a.CurrentStateName(), "Run");
  a.SetBool("Move", false);
  Step();
  EXPECT_EQ(a.CurrentStateName(), "Idle");
}

TEST_F(Animator, NumberConditionsCompareWithTheirThreshold) {
  engine::Animator& a = Animated(&controller);
  a.SetBool("Move", true);
  // Exactly 5 satisfies neither Greater nor Less, so at the threshold the animator stays in
  // whichever of Run and Sprint it is in.
  a.SetFloat("Speed", 5.0f);
  Step(3);
  EXPECT_EQ(a.CurrentStateName(), "Run");  // Greater than 5, not equal to it
  a.SetFloat("Speed", 6.0f);
  Step();
  EXPECT_EQ(a.CurrentStateName(), "Sprint");
  a.SetFloat("Speed", 4.0f);
  Step();
  EXPECT_EQ(a.CurrentStateName(), "Run");
  // Happy can be reached only from Idle, so the animator is brought back there before Mood is
  // tried.
  a.SetBool("Move", false);
  Step();
  a.SetInteger("Mood", 1);
  Step();
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  a.SetInteger("Mood", 2);
  Step();
  EXPECT_EQ(a.CurrentStateName(), "Happy");
  EXPECT_EQ(a.GetInteger("Mood"), 2);
}

TEST_F(Animator, ACrossFadeReportsBothStatesAndItsWeightUntilDone) {
  controller.transitions[1].duration = 0.25f;  // Idle -> Run fades
  engine::Animator& a = Animated(&controller);
  a.SetBool("Move", true);
  Step();
  EXPECT_EQ(a.CurrentStateName(), "Run");
  EXPECT_TRUE(a.IsInTransition());
  EXPECT_EQ(a.PreviousStateName(), "Idle");
  // The step that started the fade left its weight at 0, so six more frames give 0.1 s of 0.25 s,
  // which is 0.4.
  Step(6);
  EXPECT_NEAR(a.TransitionWeight(), 0.4f, 1e-3f);
  a.SetBool("Move", false);  // a running fade is not interrupted by transitions
  // 6 + 8 = 14 frames are 0.233 s, just short of the end; the next frame reaches 0.25 s and
  // completes the fade. Only the frame after that may act on the cleared Move.
  Step(8);
  EXPECT_EQ(a.CurrentStateName(), "Run");
  Step();
  EXPECT_FALSE(a.IsInTransition());
  // With no fade running the weight rests at 1, so the current state counts in full.
  EXPECT_FLOAT_EQ(a.TransitionWeight(), 1.0f);
  Step();
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  a.CrossFade("Idle", 0.5f);  // already there: nothing starts
  EXPECT_FALSE(a.IsInTransition());
}

TEST_F(Animator, AuthoredMomentsAndTheEndOfAOneShotAreRaisedOncePerPlay) {
  engine::Animator& a = Animated(&controller);
  std::vector<std::string> heard;
  std::vector<float> at;
  a.AnimationEvent.Subscribe([&](const std::string& state, const std::string& name) {
    heard.push_back(state + ":" + name);
    // The time is read inside the handler, so it shows how far the state had got when the event
    // was raised, not where it stood after the frames ended.
    at.push_back(a.normalizedTime());
  });
  a.StateFinished.Subscribe([&](const std::string& state) { heard.push_back(state + " finished"); });
  a.SetTrigger("Attack");
  // Forty frames run 10 past the end of the swing, enough for a repeated event or a second finish
  // to show up in the list.
  Step(40);
  EXPECT_EQ(heard, (std::vector<std::string>{"Attack:hit", "Attack finished"}));
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(at[0], 0.4f, 1e-3f);  // on the frame that reached it (12 frames into 0.5 s)
}

TEST_F(Animator, AnUnknownStateIsIgnoredButWithoutAControllerAnyNamePlays) {
  engine::Animator& a = Animated(&controller);
  a.Play("Moonwalk");
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  // A second character in the same scene, with no table to check names against. Its state name is
  // empty until something is played.
  engine::Animator& free = Animated(nullptr);
  EXPECT_EQ(free.CurrentStateName(), "");
  free.Play("Moonwalk");
  Step(30);
  EXPECT_EQ(free.CurrentStateName(), "Moonwalk");
  // 30 frames give 0.5, so a state no table describes is timed as if it lasted one second.
  EXPECT_NEAR(free.normalizedTime(), 0.5f, 1e-3f);
  free.SetBool("Move", true);
  EXPECT_TRUE(free.GetBool("Move"));
}

TEST_F(Animator, AParameterOfAnotherTypeIsNotChanged) {
  engine::Animator& a = Animated(&controller);
  // Either call, if it took effect, would leave Idle in the next step: Move leads to Run and
  // Attack to the swing.
  a.SetTrigger("Move");       // a Bool
  a.SetBool("Attack", true);  // a Trigger
  Step();
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  EXPECT_FALSE(a.GetBool("Move"));
}

TEST_F(Animator, SpeedScalesHowFastStatesPlay) {
  engine::Animator& a = Animated(&controller);
  a.speed = 2.0f;
  Step(30);
  // 30 frames are 0.5 s, doubled by the speed to 1 s, which is half of Idle's 2 s.
  EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-3f);  // Idle is two seconds long
}

TEST(AnimatorControllerTable, ATableThatDoesNotHoldTogetherIsRejectedNamingTheField) {
  using engine::AnimatorController;
  struct Case {
    const char* expected;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*spoil)(AnimatorController&);
  };
  // Each entry spoils one place in a table that is otherwise sound, and expects a message that
  // starts from the path of that field, with indexes counted from 0. Only part of the text is
  // compared, so the wording after it may change freely.
  const Case cases[] = {
      {"states: an animator controller needs", [](AnimatorController& c) { c.states.clear(); }},
      {"states[1].name: 'Idle' appears twice", [](AnimatorController& c) { c.states[1].name = "Idle"; }},
      {"states[0].length: must be above 0", [](AnimatorController& c) { c.states[0].length = 0; }},
      {"states[2].events[0].normalizedTime",
       [](AnimatorController& c) { c.states[2].events[0].normalizedTime = 2; }},
      {"defaultState: no state named 'Nap'", [](AnimatorController& c) { c.defaultState = "Nap"; }},
      {"parameters[1].name: 'Move' appears twice",
       [](AnimatorController& c) { c.parameters[1].name = "Move"; }},
      {"transitions[1].from: no state named 'Nap'",
       [](AnimatorController& c) { c.transitions[1].from = "Nap"; }},
      {"transitions[1].to: no state named 'Nap'", [](AnimatorController& c) { c.transitions[1].to = "Nap"; }},
      {"transitions[1].conditions[0].parameter: no parameter named 'Jog'",
       [](AnimatorController& c) { c.transitions[1].conditions[0].parameter = "Jog"; }},
      {"transitions[3].conditions[0].mode: 'Speed' is a number",
       [](AnimatorController& c) { c.transitions[3].conditions[0].mode = Mode::If; }},
      {"transitions[1].conditions[0].mode: 'Move' is not a number",
       [](AnimatorController& c) { c.transitions[1].conditions[0].mode = Mode::Greater; }},
      {"transitions[6]: needs a condition or hasExitTime",
       [](AnimatorController& c) { c.transitions[6].hasExitTime = false; }},
  };
  // The untouched table must pass first; otherwise the complaints below might not come from the
  // spoiled field.
  EXPECT_EQ(OfficerController().Validate(), "");
  for (const Case& k : cases) {
    // A fresh copy for each case keeps one case's damage out of the next.
    AnimatorController c = OfficerController();
    k.spoil(c);
    EXPECT_NE(c.Validate().find(k.expected), std::string::npos) << c.Validate();
    // Validate only returns the message; OnLoaded must refuse the same table by throwing.
    EXPECT_THROW(c.OnLoaded(), std::invalid_argument) << k.expected;
  }
}

}  // namespace
}  // namespace anim_test
