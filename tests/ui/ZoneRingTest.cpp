// The fill ring of the trigger and purchase zones, and the fill loop its three users share.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"
#include "support/FieldSetter.h"
#include "ui/ProgressBarUIComponent.h"

namespace uitest {
namespace {

using support::SetField;

// Stands in for a zone's listener: runs the shared fill in its own routine and notes when
// its completion step would run.
class RingUser : public engine::Component {
 public:
  // A handle, not a pointer, because the ring may be destroyed during the fill; it then tests as
  // false.
  engine::Handle<ProgressBarUIComponent> ring;
  int completions = 0;
  // Kept so that Exit() can stop the routine, and so that a test can ask whether it has ended.
  engine::RoutineHandle fill;

  void Enter() { fill = StartRoutine(Fill()); }
  void Exit() { StopRoutine(fill); }

 private:
  engine::Routine Fill() {
    co_await ProgressBarUIComponent::FillRing(ring);
    // The wait ends when the ring is full but also when it is gone; only the first counts as a
    // completion.
    if (!ring) co_return;
    ++completions;
  }
};

// Ring and user sit on separate objects, so a test can destroy the ring while the user's routine
// lives on. The bar's image field is set by hand before the first frame, which empties the ring.
class ZoneRing : public ::testing::Test {
 protected:
  ZoneRing() {
    engine::GameObject& go = engine.scene().CreateGameObject("Ring");
    image = &go.AddComponent<engine::UIImage>();
    image->SetFillMethod(engine::FillMethod::Radial360);
    bar = &go.AddComponent<ProgressBarUIComponent>();
    SetField(*bar, "_progressBar", static_cast<engine::Object*>(image));
    user = &engine.scene().CreateGameObject("Zone").AddComponent<RingUser>();
    user->ring = bar;
    Frames(1);  // every ring starts empty
  }
  void Frames(int n, float dt = 1.0f / 60.0f) { engine.RunFrames(n, dt); }

  engine::Engine engine;
  engine::UIImage* image = nullptr;
  ProgressBarUIComponent* bar = nullptr;
  RingUser* user = nullptr;
};

TEST_F(ZoneRing, StartsEmptyWhateverTheImageHeld) {
  EXPECT_EQ(bar->CurrentValue(), 0.0f);
}

struct Step {
  const char* name;
  float start;
  bool increase;
  float amount;
  float expected;
};

class ZoneRingSteps : public ZoneRing, public ::testing::WithParamInterface<Step> {};

// The start value is written to the image after the fixture's first frame, which would have reset
// it. Results are held between 0 and 1: 0.8 + 0.5 gives 1, and 0.4 - 1 gives 0.
TEST_P(ZoneRingSteps, StopAtTheEndsAndNeverOvershoot) {
  image->SetFillAmount(GetParam().start);
  if (GetParam().increase)
    bar->IncreaseValue(GetParam().amount);
  else
    bar->DecreaseValue(GetParam().amount);
  EXPECT_FLOAT_EQ(bar->CurrentValue(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rings, ZoneRingSteps,
                         ::testing::Values(Step{"HalfMoreOnAFullRingLeavesItFull", 1.0f, true, 0.5f, 1.0f},
                                           Step{"HalfMoreOnPointEightReachesOne", 0.8f, true, 0.5f, 1.0f},
                                           Step{"ATenthMoreOnAQuarter", 0.25f, true, 0.1f, 0.35f},
                                           Step{"EmptyingPointFourGivesZero", 0.4f, false, 1.0f, 0.0f},
                                           Step{"EmptyingAnEmptyRingChangesNothing", 0.0f, false, 1.0f,
                                                0.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// A plain float division by zero would give infinity for 5 / 0 and no number for 0 / 0; the ring
// must show full and empty instead.
TEST_F(ZoneRing, ShowsARatioAndKeepsAZeroDivisorWithinTheRing) {
  bar->DivideValues(30.0f, 120.0f);
  EXPECT_FLOAT_EQ(bar->CurrentValue(), 0.25f);
  bar->DivideValues(5.0f, 0.0f);
  EXPECT_EQ(bar->CurrentValue(), 1.0f);
  bar->DivideValues(0.0f, 0.0f);
  EXPECT_EQ(bar->CurrentValue(), 0.0f);
}

// The fill adds each frame's time, so a second of play fills it at any frame rate.
class ZoneRingFill : public ZoneRing, public ::testing::WithParamInterface<float> {};

TEST_P(ZoneRingFill, FillsInAboutOneSecondWhateverTheFrameRateThenCompletesOnce) {
  const float dt = GetParam();
  // The fixture's own frame lasted 1/60 s, so without this one the entry would add that time
  // instead of dt.
  Frames(1, dt);  // the entry adds the last frame's time at once
  user->Enter();
  const int frames = static_cast<int>(std::lround(1.0f / dt));
  // At 30 frames a second the entry and 28 frames make 29 steps, about 0.97, so the ring is not
  // yet full. Three more pass 1 at each of the rates, with a frame to spare for rounding.
  Frames(frames - 2, dt);
  EXPECT_LT(bar->CurrentValue(), 1.0f);
  EXPECT_EQ(user->completions, 0);
  Frames(3, dt);
  EXPECT_EQ(bar->CurrentValue(), 1.0f);
  EXPECT_EQ(user->completions, 1);
  Frames(10, dt);
  EXPECT_EQ(user->completions, 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ZoneRingFill,
                         ::testing::Values(1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f));

// The entry's step and 36 frames give 37 / 60, about 0.617, within the tolerance of 0.6. The
// second entry adds 27 steps, 0.45 on its own, so it fills the ring only because the earlier part
// was kept.
TEST_F(ZoneRing, LeavingStopsTheFillWhereItIsAndComingBackGoesOnFromThere) {
  user->Enter();
  Frames(36);  // 0.6 s
  user->Exit();
  const float left = bar->CurrentValue();
  EXPECT_NEAR(left, 0.6f, 0.02f);
  Frames(30);
  EXPECT_EQ(bar->CurrentValue(), left);
  EXPECT_EQ(user->completions, 0);
  user->Enter();
  Frames(26);
  EXPECT_EQ(bar->CurrentValue(), 1.0f);
  EXPECT_EQ(user->completions, 1);
}

// Without the emptying, the half second already filled would carry over and the 54 frames would
// complete the ring; from zero they reach 55 / 60, about 0.92.
TEST_F(ZoneRing, EmptyingOnLeavingMakesTheNextEntryStartFromNothing) {
  user->Enter();
  Frames(30);
  user->Exit();
  bar->DecreaseValue(1.0f);  // as the upgrade pad does
  EXPECT_EQ(bar->CurrentValue(), 0.0f);
  user->Enter();
  Frames(54);
  EXPECT_LT(bar->CurrentValue(), 1.0f);
  EXPECT_EQ(user->completions, 0);
}

TEST_F(ZoneRing, ARingThatGoesAwayEndsTheFillWithoutCompleting) {
  user->Enter();
  Frames(10);
  engine.Destroy(bar->gameObject());
  // Longer than a whole fill takes, so a routine that had carried on would have completed by now.
  Frames(80);
  EXPECT_EQ(user->completions, 0);
  EXPECT_FALSE(user->fill.Running());
}

}  // namespace
}  // namespace uitest
