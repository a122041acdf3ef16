/*
 * Checks how coroutines started on a component wait, nest and end. Each routine appends numbers to
 * a list as it passes its waits, and the tests run frames of 0.1 s and compare the list, so a
 * number shows how far a routine got and in which frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

namespace {

class Host : public engine::Component {};

struct RoutineTest : ::testing::Test {
  engine::Engine e;
  // Members are initialised in the order they are declared, so the engine has to stay above this
  // line.
  Host& host = e.scene().CreateGameObject("host").AddComponent<Host>();
  std::vector<int> marks;
  void Run(int frames) { e.RunFrames(frames, 0.1f); }
};

engine::Routine WaitGame(std::vector<int>& marks, float s) {
  marks.push_back(1);
  co_await engine::WaitForSeconds{s};
  marks.push_back(2);
}

engine::Routine WaitReal(std::vector<int>& marks, float s) {
  co_await engine::WaitForSecondsRealtime{s};
  marks.push_back(3);
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenResumesWhenGameTimeHasPassed) {
  host.StartRoutine(WaitGame(marks, 0.5f));
  EXPECT_EQ(marks, std::vector<int>{1});
  // Four frames give 0.4 s of the 0.5 s wait, and the fifth completes it.
  Run(4);
  EXPECT_EQ(marks, std::vector<int>{1});
  Run(1);
  EXPECT_EQ(marks, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroButRealTimeWaitsDoNot) {
  e.time().timeScale = 0.0f;
  host.StartRoutine(WaitGame(marks, 0.3f));
  host.StartRoutine(WaitReal(marks, 0.3f));
  Run(10);
  EXPECT_EQ(marks, (std::vector<int>{1, 3}));
  e.time().timeScale = 1.0f;
  // The ten frames at scale zero counted for nothing towards the game-time wait, so it needs its
  // full 0.3 s now.
  Run(3);
  EXPECT_EQ(marks, (std::vector<int>{1, 3, 2}));
}

TEST_F(RoutineTest, AZeroWaitStillLastsUntilTheNextFrame) {
  host.StartRoutine(WaitGame(marks, 0.0f));
  EXPECT_EQ(marks, std::vector<int>{1});
  Run(1);
  EXPECT_EQ(marks, (std::vector<int>{1, 2}));
}

engine::Routine Inner(std::vector<int>& marks) {
  marks.push_back(10);
  co_await engine::NextFrame{};
  marks.push_back(11);
}
engine::Routine Outer(std::vector<int>& marks) {
  co_await Inner(marks);
  marks.push_back(12);
  // The list holds 10, 11 and 12 here, so the condition fails until the test adds a fourth entry.
  co_await engine::WaitUntil{[&marks] { return marks.size() > 3; }};
  marks.push_back(13);
}

TEST_F(RoutineTest, NestedRoutinesRunToCompletionInsideTheAwaitingOne) {
  host.StartRoutine(Outer(marks));
  EXPECT_EQ(marks, std::vector<int>{10});
  // Inner finishes in this frame and Outer goes on in the same one, which adds 11 and 12 together.
  Run(1);
  EXPECT_EQ(marks, (std::vector<int>{10, 11, 12}));
  marks.push_back(99);
  Run(1);
  EXPECT_EQ(marks, (std::vector<int>{10, 11, 12, 99, 13}));
}

TEST_F(RoutineTest, StopsWhenStoppedOrWhenItsOwnerGoesAway) {
  auto h = host.StartRoutine(WaitGame(marks, 0.1f));
  EXPECT_TRUE(h.Running());
  h.Stop();
  Run(3);
  EXPECT_EQ(marks, std::vector<int>{1});

  host.StartRoutine(WaitGame(marks, 0.1f));
  host.gameObject().SetActive(false);  // switched off: its routines end
  // Switching the object on again does not revive the routine, so no 2 is added.
  host.gameObject().SetActive(true);
  Run(3);
  EXPECT_EQ(marks, (std::vector<int>{1, 1}));

  auto h2 = host.StartRoutine(WaitGame(marks, 0.25f));
  e.scene().Destroy(host.gameObject());
  // The object is gone at the end of the first frame, after 0.1 s of a 0.25 s wait, so the routine
  // never reaches its second mark.
  Run(3);
  EXPECT_FALSE(h2.Running());
  EXPECT_EQ(marks, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(e.routines().Count(), 0u);
}

engine::Routine SelfStopping(Host& host, std::vector<int>& marks) {
  co_await engine::NextFrame{};
  // The host reference must not be used after this call. The list belongs to the test and stays
  // valid.
  host.engine().scene().DestroyImmediate(host.gameObject());
  marks.push_back(5);  // still runs to its next suspension safely
  co_await engine::NextFrame{};
  marks.push_back(6);
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnerIsTornDownSafely) {
  host.StartRoutine(SelfStopping(host, marks));
  Run(3);
  EXPECT_EQ(marks, std::vector<int>{5});
}

}  // namespace
