/*
 * Checks the order in which one frame runs its phases and how many fixed steps it takes. A module
 * and a component append a word to a shared log from each of their hooks, and the tests compare
 * that log after calls to Frame. The log is reached through a global pointer, so a test has to
 * point it at a live vector before the engine runs a frame and clear it when done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"

namespace {

std::vector<std::string>* gLog = nullptr;

class Probe : public engine::EngineModule {
 public:
  using EngineModule::EngineModule;
  void OnFixedStep() override { gLog->push_back("physics"); }
  void OnInput() override { gLog->push_back("input"); }
  void OnAfterRoutines() override { gLog->push_back("tweens"); }
  void OnNavigation() override { gLog->push_back("navigation"); }
  void OnCameras() override { gLog->push_back("cameras"); }
  void OnDraw() override { gLog->push_back("draw"); }
};

class Ticker : public engine::Component {
 public:
  void Start() override {
    gLog->push_back("start");
    // The loop runs at once up to its first wait and logs nothing, so "routine" first shows up in
    // the frame after "start".
    StartRoutine(Loop());
  }
  void FixedUpdate() override { gLog->push_back("fixed"); }
  void Update() override { gLog->push_back("update"); }
  void LateUpdate() override { gLog->push_back("late"); }
  void OnDestroy() override { gLog->push_back("destroy"); }
  engine::Routine Loop() {
    for (;;) {
      co_await engine::NextFrame{};
      gLog->push_back("routine");
    }
  }
};

TEST(Frame, RunsItsPhasesInTheFixedOrder) {
  std::vector<std::string> log;
  gLog = &log;
  engine::Engine e;
  e.Module<Probe>();
  auto& go = e.scene().CreateGameObject("ticker");
  go.AddComponent<Ticker>();
  e.Frame(0.02f);  // exactly one fixed step; the component has not started yet
  EXPECT_EQ(log, (std::vector<std::string>{"physics", "input", "start", "update", "tweens", "navigation",
                                           "late", "cameras", "draw"}));
  // By now the component has started, so "fixed" leads the list. The destroyed object still goes
  // through the whole frame, and "destroy" comes after "draw".
  log.clear();
  e.scene().Destroy(go);
  e.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"fixed", "physics", "input", "update", "routine", "tweens",
                                           "navigation", "late", "cameras", "draw", "destroy"}));
  log.clear();
  e.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"physics", "input", "tweens", "navigation", "cameras", "draw"}));
  gLog = nullptr;
}

TEST(Frame, RunsAsManyFixedStepsAsAreDueAndNoneWhileTimeStands) {
  std::vector<std::string> log;
  gLog = &log;
  engine::Engine e;
  e.Module<Probe>();
  auto count = [&] { return std::count(log.begin(), log.end(), std::string("physics")); };
  for (int i = 0; i < 60; ++i) e.Frame(1.0f / 60.0f);
  EXPECT_EQ(count(), 50);  // one second of 0.02 s steps
  log.clear();
  e.time().timeScale = 0.0f;
  // At scale zero the 30 frames add 0.5 s to unscaledTime alone, taking it from 1.0 to 1.5.
  e.RunFrames(30, 1.0f / 60.0f);
  EXPECT_EQ(count(), 0);
  EXPECT_NEAR(e.time().time, 1.0, 1e-5);
  EXPECT_NEAR(e.time().unscaledTime, 1.5, 1e-5);
  gLog = nullptr;
}

}  // namespace
