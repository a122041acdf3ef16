// The countdown ring over the officer: hidden until started, filling over its duration,
// announcing the end once and hiding again.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"
#include "support/FieldSetter.h"
#include "ui/TimerUIBehaviour.h"

namespace uitest {
namespace {

// Builds a small panel with a timer and its radial image, then steps the engine in fixed frames
// and reads back the fill, the visibility and the number of end events. The fill doubles as the
// timer's progress: a start continues from a partial fill and goes back to empty from a full one.
// The duration is 1.5 s throughout.
constexpr float kFrame = 1.0f / 60.0f;

class CountdownRing : public ::testing::Test {
 protected:
  CountdownRing() {
    engine::GameObject& panel = engine.scene().CreateGameObject("Player UI");
    timer = &panel.AddComponent<TimerUIBehaviour>();
    // The ring is a child of the timer's panel, so hiding it leaves the object that does the
    // counting active.
    engine::GameObject& ring = engine.scene().CreateGameObject("Timer", &panel.transform());
    ring.SetActive(false);
    image = &ring.AddComponent<engine::UIImage>();
    image->SetFillMethod(engine::FillMethod::Radial360);
    image->SetFillAmount(0.0f);
    support::SetField(*timer, "_timer", static_cast<engine::Object*>(image));
    timer->UpdateDurationTimer(1.5f);
    timer->FinishTimerEvent.Subscribe([this] { ++finished; });
  }
  // The cast truncates, so 0.5 is added to round to the nearest frame: 0.75 s gives 45 frames.
  void RunFor(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  bool Shown() const { return image->gameObject().activeSelf(); }

  engine::Engine engine;
  TimerUIBehaviour* timer = nullptr;
  engine::UIImage* image = nullptr;
  int finished = 0;
};

TEST_F(CountdownRing, FillsEvenlyOverItsDurationThenAnnouncesTheEndOnceAndHides) {
  EXPECT_EQ(timer->GetCurrentDurationTimer(), 1.5f);
  timer->StartTimer();
  EXPECT_TRUE(Shown());
  RunFor(0.75f);
  // One frame adds 1/90, about 0.011, so the tolerance allows for a frame either way.
  EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(finished, 0);
  RunFor(0.8f);
  // After 1.55 s the fill must be exactly 1, not slightly over.
  EXPECT_EQ(image->fillAmount(), 1.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Shown());
  RunFor(1.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(CountdownRing, AFullRingStartsAgainFromEmpty) {
  image->SetFillAmount(1.0f);
  timer->StartTimer();
  EXPECT_EQ(image->fillAmount(), 0.0f);
  RunFor(1.55f);
  EXPECT_EQ(finished, 1);
}

TEST_F(CountdownRing, StoppingHidesItAndKeepsTheFillAndAResumedCountRunsTheFullDurationFromThere) {
  timer->StartTimer();
  RunFor(0.6f);  // 0.4 of 1.5 s
  timer->StopTimer();
  EXPECT_FALSE(Shown());
  EXPECT_NEAR(image->fillAmount(), 0.4f, 0.02f);
  RunFor(1.0f);
  EXPECT_NEAR(image->fillAmount(), 0.4f, 0.02f);
  EXPECT_EQ(finished, 0);

  timer->StartTimer();
  RunFor(0.75f);  // half the duration: half the way from 0.4 to 1
  EXPECT_NEAR(image->fillAmount(), 0.7f, 0.02f);
  // 1.35 s after resuming it is still running; at 1.55 s it has ended.
  RunFor(0.6f);
  EXPECT_EQ(finished, 0);
  RunFor(0.2f);
  EXPECT_EQ(finished, 1);
}

TEST_F(CountdownRing, StartingAgainReplacesTheRunningCountdown) {
  timer->StartTimer();
  RunFor(0.5f);
  timer->StartTimer();
  // 1.6 s after the first start but 1.1 s after the second.
  RunFor(1.1f);  // past the end the first countdown would have had
  EXPECT_EQ(finished, 0);
  RunFor(0.5f);
  EXPECT_EQ(finished, 1);
}

TEST_F(CountdownRing, ACountdownNobodyListensToAnyMoreRunsOutSilentlyAndHides) {
  timer->FinishTimerEvent.Clear();  // as the arrest state does when it is left early
  timer->StartTimer();
  RunFor(1.6f);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(Shown());
}

TEST_F(CountdownRing, TheRootCanBeShownHiddenAndToggled) {
  // An argument sets the state; without one the call flips it.
  timer->ShowRootPanelUI(true);
  EXPECT_TRUE(Shown());
  timer->ShowRootPanelUI();
  EXPECT_FALSE(Shown());
  timer->ShowRootPanelUI();
  EXPECT_TRUE(Shown());
  timer->ShowRootPanelUI(false);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace uitest
