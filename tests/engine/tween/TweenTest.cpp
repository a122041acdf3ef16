/*
 * Checks single tweens from creation to death: curves, delays, loops, callbacks, pausing and the
 * manager's bulk calls. A Tween is a handle to something the manager plays, so it may be dropped
 * at once or outlive what it points to. Frames last 1/8 s, which makes the expected values simple
 * fractions of the end value. The fixture's counter of writes and its log show whether a dead
 * tween still touches anything.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/tween/TweenFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;

using TweenTest = TweenFixture;

TEST_F(TweenTest, FollowsItsCurveAtEveryFractionOfItsDuration) {
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutCubic, Ease::OutBack}) {
    // The start is read from the value itself, so it has to return to 0 before the next curve.
    // Eight frames finish each tween, leaving none to overlap the next.
    value = 0.0f;
    FloatTo(8.0f, 1.0f).SetEase(ease);
    for (int k = 1; k <= 8; ++k) {
      Run(1);
      EXPECT_NEAR(value, 8.0f * engine::EaseValue(ease, k / 8.0f), 1e-4f)
          << engine::EnumName(ease) << " " << k;
    }
  }
}

TEST_F(TweenTest, EasesOutQuadUnlessToldOtherwise) {
  // Calls To directly because FloatTo sets a linear ease. OutQuad at half time is 1 - 0.5 x 0.5 =
  // 0.75.
  tweens.To<float>(
      nullptr, [this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
  Run(4);
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, TakesAHandMadeCurve) {
  FloatTo(8.0f, 1.0f).SetEase([](float t) { return t * t * t; });
  Run(4);
  // The curve gives 0.5 cubed, or 0.125, and 8 x 0.125 = 1.
  EXPECT_FLOAT_EQ(value, 1.0f);
}

class Starter : public engine::Component {
 public:
  float value = 0.0f;
  void Update() override {
    // Update runs every frame, and without this guard each frame would start another tween on the
    // same value.
    if (started_) return;
    started_ = true;
    engine()
        .Module<engine::TweenManager>()
        .To<float>(
            this, [this] { return value; }, [this](float v) { value = v; }, 8.0f, 1.0f)
        .SetEase(Ease::Linear);
  }

 private:
  bool started_ = false;
};

TEST_F(TweenTest, ATweenMadeInUpdateMovesInThatSameFrame) {
  Starter& s = box.AddComponent<Starter>();
  Run(1);
  // One frame of an eight-frame tween is 1, so tweens must advance after components have updated.
  EXPECT_FLOAT_EQ(s.value, 1.0f);
}

TEST_F(TweenTest, BlendsPointsAndColoursPerComponentAndTurnsRotationsTheShortWay) {
  glm::vec2 point(0.0f);
  glm::vec4 colour(1.0f, 0.0f, 0.0f, 0.0f);
  // The first argument is w, so this is the identity rotation.
  glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
  tweens
      .To<glm::vec2>(
          nullptr, [&] { return point; }, [&](glm::vec2 v) { point = v; }, {4.0f, -2.0f}, 1.0f)
      .SetEase(Ease::Linear);
  tweens
      .To<glm::vec4>(
          nullptr, [&] { return colour; }, [&](glm::vec4 c) { colour = c; }, {0.0f, 1.0f, 0.0f, 1.0f}, 1.0f)
      .SetEase(Ease::Linear);
  tweens
      .To<glm::quat>(
          nullptr, [&] { return turn; }, [&](glm::quat q) { turn = q; },
          glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 1.0f, 0.0f)), 1.0f)
      .SetEase(Ease::Linear);
  Run(4);
  EXPECT_FLOAT_EQ(point.x, 2.0f);
  EXPECT_FLOAT_EQ(point.y, -1.0f);
  EXPECT_FLOAT_EQ(colour.r, 0.5f);
  EXPECT_FLOAT_EQ(colour.g, 0.5f);
  EXPECT_FLOAT_EQ(colour.a, 0.5f);
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), 45.0f, 1e-3f);
  // The angle above gives only the size of the turn. Rotating +z and looking at the sign of x
  // shows its direction.
  EXPECT_LT((turn * glm::vec3(0.0f, 0.0f, 1.0f)).x, 0.0f);  // turning towards −x
}

TEST_F(TweenTest, WaitsOutItsDelayAndReadsItsStartWhenItBegins) {
  Tween t = FloatTo(10.0f, 1.0f).SetDelay(0.5f);
  Run(3);
  EXPECT_EQ(sets, 0);
  // Three frames of waiting are 0.375 s, and the setter has not been called yet.
  EXPECT_FLOAT_EQ(t.ElapsedDelay(), 0.375f);
  value = 2.0f;  // moved by someone else while the tween waits
  Run(1);
  // The delay ends in this frame, so the start is read as 2 with no progress. Four frames later
  // the tween is halfway from 2 to 10, which is 6.
  EXPECT_FLOAT_EQ(value, 2.0f);
  Run(4);
  EXPECT_FLOAT_EQ(value, 6.0f);
}

// Expected values for two loops of a one-second tween from 0 to 8, looked at after 1.25 s. A
// quarter into the second loop, Restart is at 2, Yoyo at 8 - 2 = 6, and Incremental at 8 + 2 = 10,
// as it goes on from the first loop's end.
struct LoopCase {
  LoopType type;
  float afterOneAndAQuarter;
  float atEnd;
};

TEST_F(TweenTest, LoopsRestartPlayBackOrContinueByType) {
  for (const LoopCase& c : {LoopCase{LoopType::Restart, 2.0f, 8.0f}, LoopCase{LoopType::Yoyo, 6.0f, 0.0f},
                            LoopCase{LoopType::Incremental, 10.0f, 16.0f}}) {
    value = 0.0f;
    Tween t = FloatTo(8.0f, 1.0f).SetLoops(2, c.type);
    Run(10);
    EXPECT_FLOAT_EQ(value, c.afterOneAndAQuarter) << engine::EnumName(c.type);
    EXPECT_EQ(t.CompletedLoops(), 1);
    Run(6);
    EXPECT_FLOAT_EQ(value, c.atEnd) << engine::EnumName(c.type);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, CompletesEachLoopAndThenTheWholeTweenExactlyOnce) {
  int steps = 0;
  int completes = 0;
  Tween t = FloatTo(1.0f, 0.5f).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  // Three loops of 0.5 s need twelve frames, so at eleven the last step and the completion are
  // both still due.
  Run(11);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completes, 0);
  Run(1);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
  Run(8);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilKilled) {
  int steps = 0;
  bool completed = false;
  Tween t =
      FloatTo(1.0f, 0.5f).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] { completed = true; });
  Run(20);
  // 20 frames are 2.5 s, or five loops of 0.5 s.
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
  t.Complete();  // an endless tween has no end to jump to
  EXPECT_TRUE(t.IsPlaying());
  // Kill is what ends an endless tween, and it does so without reporting completion.
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ARelativeTweenEndsAtItsStartPlusTheOffset) {
  value = 5.0f;
  FloatTo(3.0f, 1.0f).SetRelative();
  Run(8);
  EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(TweenTest, RunsItsCallbacksInOrder) {
  FloatTo(1.0f, 0.25f)
      .OnStart(Mark("start"))
      .OnUpdate(Mark("update"))
      .OnStepComplete(Mark("step"))
      .OnComplete(Mark("complete"))
      .OnKill(Mark("kill"));
  Run(4);
  // The tween lasts two frames: the first gives start and update, the second update, step,
  // complete and the automatic kill. The two extra frames add nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, ReportsHowFarItHasPlayed) {
  Tween t = FloatTo(8.0f, 1.0f).SetDelay(0.25f).SetLoops(2);
  Run(2);
  EXPECT_FLOAT_EQ(t.ElapsedDelay(), 0.25f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.0f);
  Run(10);
  // Ten frames after the delay are 1.25 s, since the delay is not part of Elapsed. Passing false
  // counts within the current loop, 0.25 s, and the percentage is taken over both loops: 1.25 / 2
  // = 0.625.
  EXPECT_FLOAT_EQ(t.Elapsed(), 1.25f);
  EXPECT_FLOAT_EQ(t.Elapsed(false), 0.25f);
  EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.625f);
  EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
  EXPECT_FLOAT_EQ(t.Duration(false), 1.0f);
  EXPECT_EQ(t.Loops(), 2);
}

// The value and number of completions expected when a tween from 0 to 8 is killed after a quarter
// of its time.
struct KillCase {
  bool complete;
  float value;
  int completes;
};

TEST_F(TweenTest, KillLeavesTheValueOrJumpsToTheEndWhenAskedToComplete) {
  for (const KillCase& c : {KillCase{false, 2.0f, 0}, KillCase{true, 8.0f, 1}}) {
    value = 0.0f;
    int completes = 0;
    int kills = 0;
    Tween t = FloatTo(8.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Run(2);
    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    Run(4);
    EXPECT_FLOAT_EQ(value, c.value) << c.complete;
    EXPECT_EQ(completes, c.completes) << c.complete;
    // The kill callback runs once either way, whether or not the tween was completed first.
    EXPECT_EQ(kills, 1);
  }
}

TEST_F(TweenTest, APausedTweenHoldsItsValueAndResumesWhereItStopped) {
  Tween t = FloatTo(8.0f, 1.0f);
  Run(2);
  t.Pause();
  Run(4);
  // Paused frames do not count as played time: two frames before and two after the pause add up to
  // 4.
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Run(2);
  EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, AKeptTweenCanBeRestartedFromItsStartValue) {
  int completes = 0;
  // Without this the tween would be killed on completion and Restart would have nothing to act on.
  Tween t = FloatTo(8.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completes; });
  Run(8);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  t.Restart();
  // Restart writes the start value immediately, before another frame runs.
  EXPECT_FLOAT_EQ(value, 0.0f);
  Run(4);
  EXPECT_FLOAT_EQ(value, 4.0f);
  Run(4);
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, AZeroLengthTweenLandsOnItsEndInItsFirstFrame) {
  int completes = 0;
  Tween t = FloatTo(3.0f, 0.0f).OnComplete([&] { ++completes; });
  // Creating the tween does not write anything, even with zero duration; the jump waits for a
  // frame.
  EXPECT_FLOAT_EQ(value, 0.0f);
  Run(1);
  EXPECT_FLOAT_EQ(value, 3.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroStopsGameTimeTweensButNotUnscaledOnes) {
  float real = 0.0f;
  e.time().timeScale = 0.0f;
  FloatTo(8.0f, 1.0f);
  // SetUpdate(true) makes this tween follow unscaled time, so it moves while game time stands
  // still.
  Track(real, 8.0f, 1.0f).SetUpdate(true);
  Run(4);
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_FLOAT_EQ(real, 4.0f);
  e.time().timeScale = 1.0f;
  Run(2);
  // The stopped tween kept its place and has played two frames since the scale went back to 1.
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_FLOAT_EQ(real, 6.0f);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutTouchingItOrCallingBack) {
  engine::Handle<engine::GameObject> alive(&box);
  std::vector<bool> setWhileAlive;
  Tween t = tweens
                .To<float>(
                    &box, [this] { return value; },
                    [&](float v) {
                      value = v;
                      setWhileAlive.push_back(alive.Get() != nullptr);
                    },
                    8.0f, 1.0f)
                .OnComplete(Mark("complete"))
                .OnKill(Mark("kill"));
  Run(2);
  // The object survives until the frame in progress is done, which is why a third write still
  // finds it alive.
  e.scene().Destroy(box);
  Run(8);
  EXPECT_EQ(setWhileAlive, (std::vector<bool>{true, true, true}));  // the destroying frame still ran
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ATargetDestroyedByACallbackStopsTheTweenAtOnce) {
  Tween t = FloatTo(8.0f, 1.0f, &box).OnUpdate([&] {
    // The target goes away in the middle of the tween's own step, straight after its second write.
    // The manager must not use it again in that step or any later one.
    if (sets == 2) e.scene().DestroyImmediate(box);
  });
  Tween paused = FloatTo(8.0f, 1.0f, &box);
  paused.Pause();
  Run(6);
  EXPECT_EQ(sets, 2);
  EXPECT_FALSE(t.IsActive());
  // A paused tween is not advanced, yet it must still notice that its target is gone.
  EXPECT_FALSE(paused.IsActive());
}

TEST_F(TweenTest, KillingATweenWhoseTargetIsGoneCallsNothingBack) {
  Tween killed = FloatTo(8.0f, 1.0f, &box).OnKill(Mark("kill"));
  Tween completed = FloatTo(8.0f, 1.0f, &box).OnComplete(Mark("complete")).OnKill(Mark("kill"));
  e.scene().DestroyImmediate(box);
  killed.Kill();
  // Completing would normally write the end value and call both callbacks. With the target gone
  // the tween just ends.
  completed.Kill(true);
  EXPECT_FALSE(killed.IsActive());
  EXPECT_FALSE(completed.IsActive());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(sets, 0);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTween) {
  // Declared before the assignment so that the lambda can capture the handle by reference and see
  // the tween stored in it later.
  Tween t;
  t = FloatTo(8.0f, 1.0f).OnUpdate([&] {
    if (sets == 2) t.Kill();
  });
  Run(5);
  EXPECT_EQ(sets, 2);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ACallbackMayCompleteItsOwnTweenOnce) {
  int completes = 0;
  Tween t;
  // Completing from inside the update callback cuts into the tween's own step, which must not then
  // complete it a second time.
  t = FloatTo(8.0f, 1.0f).OnUpdate([&] { t.Kill(true); }).OnComplete([&] { ++completes; });
  Run(3);
  EXPECT_FLOAT_EQ(value, 8.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ACallbackMayRestartItsOwnTween) {
  int completes = 0;
  Tween t;
  t = FloatTo(8.0f, 0.25f).OnComplete([&] {
    ++completes;
    // The tween is complete but not yet killed at this point, so restarting it here has to cancel
    // the automatic kill. At two frames a run, six frames give three completions.
    t.Restart();
  });
  Run(6);
  EXPECT_EQ(completes, 3);
  EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, ATweenStartedByACallbackBeginsInTheNextFrame) {
  float next = 0.0f;
  Tween second;
  FloatTo(1.0f, 0.25f).OnComplete([&] { second = Track(next, 4.0f, 0.5f); });
  Run(2);
  EXPECT_TRUE(second.IsActive());
  // Created during the tween step of the second frame, it does not advance in that step. Its first
  // frame then gives 4 x 0.125 / 0.5 = 1.
  EXPECT_FLOAT_EQ(next, 0.0f);
  Run(1);
  EXPECT_FLOAT_EQ(next, 1.0f);
}

TEST_F(TweenTest, ACallbackMayKillATweenThatHasNotMovedYetThisFrame) {
  float other = 0.0f;
  Tween victim;
  FloatTo(8.0f, 1.0f).OnUpdate([&] { victim.Kill(); });
  // Created second, so it is due to move after the tween whose callback kills it. The callback
  // keeps calling Kill in later frames, on a handle whose tween is already gone.
  victim = Track(other, 8.0f, 1.0f);
  Run(3);
  EXPECT_FLOAT_EQ(other, 0.0f);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 1u);
}

TEST_F(TweenTest, KillAllPauseAllAndPlayAllFindTweensByTheirTarget) {
  engine::GameObject& crate = e.scene().CreateGameObject("crate");
  float a = 0.0f, b = 0.0f, c = 0.0f;
  Tween onBox = Track(a, 8.0f, 1.0f, &box);
  Tween onCrate = Track(b, 8.0f, 1.0f, &crate);
  Tween loose = Track(c, 8.0f, 1.0f);
  // The bulk calls return how many tweens they affected; here just the one aimed at the box.
  EXPECT_EQ(tweens.KillAll(box), 1);
  EXPECT_FALSE(onBox.IsActive());
  EXPECT_FALSE(tweens.IsTweening(box));
  EXPECT_TRUE(tweens.IsTweening(crate));
  EXPECT_EQ(tweens.PauseAll(crate), 1);
  Run(2);
  // Paused before its first frame, so b has not moved, while the tween without a target goes on.
  EXPECT_FLOAT_EQ(b, 0.0f);
  EXPECT_FLOAT_EQ(c, 2.0f);
  EXPECT_EQ(tweens.PlayAll(crate), 1);
  Run(2);
  EXPECT_FLOAT_EQ(b, 2.0f);
  EXPECT_EQ(tweens.CompleteAll(crate), 1);
  EXPECT_FLOAT_EQ(b, 8.0f);
  // Completing the crate's tween also ended it, which leaves only the loose one to kill.
  EXPECT_EQ(tweens.KillAll(), 1);
  EXPECT_FALSE(loose.IsActive());
  EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(TweenTest, UnloadingTheSceneKillsEveryTweenSilently) {
  // The loader has to be in place before LoadSceneNow is called; this one builds nothing, so what
  // remains afterwards comes from the old scene.
  e.SetSceneLoader([](engine::Engine&, int) {}, 1);
  Tween targeted = FloatTo(8.0f, 1.0f, &box).OnKill(Mark("kill"));
  Tween loose = FloatTo(8.0f, 1.0f).OnKill(Mark("kill"));
  Run(1);
  const int before = sets;
  e.LoadSceneNow(0);
  Run(4);
  EXPECT_FALSE(targeted.IsActive());
  // A tween without a target has no object to die with, so the unload itself must end it.
  EXPECT_FALSE(loose.IsActive());
  EXPECT_EQ(sets, before);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, AHandleStaysSafeAfterItsTweenIsGone) {
  Tween none;
  none.Kill();
  none.Pause();
  none.SetEase(Ease::Linear).SetLoops(2);  // nothing to set: does nothing
  EXPECT_FALSE(none.IsActive());
  int completes = 0;
  Tween t = FloatTo(1.0f, 0.25f).OnComplete([&] { ++completes; });
  Run(4);
  // The tween ended two frames ago. Each call through the old handle must do nothing, including
  // setting a new completion callback that would add 10.
  t.Restart();
  t.Complete();
  t.Kill(true);
  t.SetLoops(3).OnComplete([&] { completes += 10; });
  Run(4);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.0f);
  EXPECT_EQ(t.Target(), nullptr);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RefusesNonsenseSettingsWithAClearError) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THROW(FloatTo(1.0f, -1.0f), std::invalid_argument);
  // NaN needs its own check, because a comparison such as duration < 0 is false for it.
  EXPECT_THROW(FloatTo(1.0f, nan), std::invalid_argument);
  EXPECT_THROW(FloatTo(1.0f, 1.0f).SetLoops(0), std::invalid_argument);
  // Of the negative counts, -1 is the one that means endless; -2 has no meaning.
  EXPECT_THROW(FloatTo(1.0f, 1.0f).SetLoops(-2), std::invalid_argument);
  EXPECT_THROW(FloatTo(1.0f, 1.0f).SetDelay(-0.5f), std::invalid_argument);
  EXPECT_THROW(FloatTo(1.0f, 1.0f).SetEase(engine::EaseFunction{}), std::invalid_argument);
  EXPECT_THROW(tweens.To<float>(
                   nullptr, nullptr, [](float) {}, 1.0f, 1.0f),
               std::invalid_argument);
  // An empty callback is refused when it is passed in, not half a second later when it would be
  // called.
  EXPECT_THROW(tweens.DelayedCall(1.0f, nullptr), std::invalid_argument);
}

TEST_F(TweenTest, ADelayedCallRunsOnceWhenItsTimeHasPassed) {
  tweens.DelayedCall(0.5f, Mark("game"));
  tweens.DelayedCall(0.5f, Mark("real")).SetUpdate(true);
  // At half speed, 0.5 s of game time takes eight frames, while the unscaled call is due after
  // four.
  e.time().timeScale = 0.5f;
  Run(3);
  EXPECT_TRUE(log.empty());
  Run(1);
  EXPECT_EQ(log, std::vector<std::string>{"real"});
  Run(3);
  EXPECT_EQ(log, std::vector<std::string>{"real"});
  Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
  // Another second of frames shows that a delayed call does not repeat.
  Run(8);
  EXPECT_EQ(log.size(), 2u);
}

}  // namespace
