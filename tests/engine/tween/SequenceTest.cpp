/*
 * Checks how a sequence lays tweens, callbacks, gaps and other sequences on one timeline and then
 * plays them frame by frame. A part that has been added is driven by its sequence and takes no
 * orders of its own. The layout must be finished before the first frame, since later changes
 * throw. Frames last 1/8 s, so an expected value follows from the number of frames run.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/tween/TweenFixture.h"

namespace {

using engine::LoopType;
using engine::Sequence;
using engine::Tween;

struct SequenceTest : TweenFixture {
  // Built after the base fixture, whose engine and tween module it needs.
  Sequence s = tweens.CreateSequence();
  std::vector<std::pair<std::string, double>> at;  // what happened, at which game time
  auto When(std::string what) {
    // The clock is read when the callback fires, not when it is made, so the entry holds the game
    // time of that frame.
    return [this, what] { at.emplace_back(what, e.time().time); };
  }
};

TEST_F(SequenceTest, LaysOutAppendJoinInsertAndIntervalsOnOneTimeline) {
  float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
  s.Append(Track(a, 4.0f, 1.0f).OnStart(When("a")))
      .AppendInterval(0.5f)
      .Append(Track(b, 4.0f, 0.5f).OnStart(When("b")))
      .Join(Track(c, 1.0f, 0.25f).OnStart(When("c")))
      .AppendCallback(When("callback"))
      .Insert(0.25f, Track(d, 1.0f, 0.25f).OnStart(When("d")))
      .PrependInterval(0.5f);
  // Before the prepend, a takes 0 to 1, the gap ends at 1.5, b and c start at 1.5, and the
  // callback sits at 2. The prepended half second moves all of these and the inserted d, giving
  // 2.5.
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  Run(8);
  // One second has passed: a is halfway through its slot from 0.5 to 1.5, and d has just finished
  // its slot from 0.75 to 1.
  EXPECT_FLOAT_EQ(a, 2.0f);
  EXPECT_FLOAT_EQ(d, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  Run(13);
  EXPECT_EQ(at, (std::vector<std::pair<std::string, double>>{
                    {"a", 0.5}, {"d", 0.75}, {"b", 2.0}, {"c", 2.0}, {"callback", 2.5}}));
  EXPECT_FLOAT_EQ(a, 4.0f);
  EXPECT_FLOAT_EQ(b, 4.0f);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ANestedTweenReadsItsStartWhenTheTimelineReachesIt) {
  s.AppendInterval(0.5f).Append(FloatTo(10.0f, 0.5f));
  Run(2);
  EXPECT_EQ(sets, 0);  // not reached yet: the value is nobody's but its owner's
  value = 6.0f;
  Run(2);
  // The timeline reaches the slot in this fourth frame, so the start is read as 6 with no progress
  // yet. Two frames later, half of the way from 6 to 10 gives 8.
  EXPECT_FLOAT_EQ(value, 6.0f);
  Run(2);
  EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(SequenceTest, RunsNestedCallbacksInTimelineOrderBeforeItsOwn) {
  s.Append(FloatTo(1.0f, 0.25f).OnComplete(Mark("tween")))
      .AppendCallback(Mark("callback"))
      .OnStepComplete(Mark("sequence step"))
      .OnComplete(Mark("sequence"))
      .OnKill(Mark("sequence kill"));
  // The sequence is 0.25 s long and ends in the second frame; the third shows that nothing fires
  // twice.
  Run(3);
  EXPECT_EQ(log,
            (std::vector<std::string>{"tween", "callback", "sequence step", "sequence", "sequence kill"}));
}

TEST_F(SequenceTest, ARestartLoopReplaysItsPartsFromTheirStartValues) {
  s.Append(FloatTo(4.0f, 0.5f).OnComplete(Mark("tween"))).SetLoops(2);
  Run(5);
  // Five frames are 0.625 s, a quarter into the second loop. The tween starts again from 0, not
  // from the 4 it had reached, so the value is 1.
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"tween"});
  Run(3);
  EXPECT_FLOAT_EQ(value, 4.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"tween", "tween"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AYoyoLoopPlaysBackWithoutFiringCallbacksAgain) {
  s.Append(FloatTo(4.0f, 1.0f)).InsertCallback(0.25f, Mark("callback")).SetLoops(2, LoopType::Yoyo);
  Run(12);
  // At 1.5 s the timeline is halfway back. The last four frames cross the callback's time of 0.25
  // s again, in reverse, and must not fire it.
  EXPECT_FLOAT_EQ(value, 2.0f);
  Run(4);
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_EQ(log, std::vector<std::string>{"callback"});
}

TEST_F(SequenceTest, AYoyoLoopPlaysNestedSequencesBackSilentlyToo) {
  Sequence inner = tweens.CreateSequence();
  inner.Append(FloatTo(4.0f, 0.5f)).AppendCallback(Mark("callback")).SetLoops(2);
  s.Append(inner).SetLoops(2, LoopType::Yoyo);
  Run(13);
  // At 1.625 s the outer timeline has gone back to 0.375 s, which lies in the inner sequence's
  // first loop: 4 x 0.375 / 0.5 = 3. Both log entries come from the two forward loops.
  EXPECT_FLOAT_EQ(value, 3.0f);
  Run(3);
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"callback", "callback"}));
}

// The value and log expected after killing a sequence a quarter of the way through a tween from 0
// to 8. Completing also fires the callbacks still ahead on the timeline.
struct KillCase {
  bool complete;
  float value;
  std::vector<std::string> log;
};

TEST_F(SequenceTest, KillingItEndsItsNestedTweensOrCompletesThemWhenAsked) {
  for (const KillCase& c : {KillCase{false, 2.0f, {}}, KillCase{true, 8.0f, {"tween", "callback"}}}) {
    value = 0.0f;
    log.clear();
    Sequence seq = tweens.CreateSequence();
    Tween nested = FloatTo(8.0f, 1.0f).OnComplete(Mark("tween"));
    seq.Append(nested).AppendCallback(Mark("callback"));
    Run(2);
    seq.Kill(c.complete);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(nested.IsActive());
    // A further second of frames would expose a nested tween that plays on after its sequence is
    // gone.
    Run(8);
    EXPECT_FLOAT_EQ(value, c.value) << c.complete;
    EXPECT_EQ(log, c.log) << c.complete;
  }
}

TEST_F(SequenceTest, ANestedTweenIsControlledByItsSequenceOnly) {
  engine::log::Capture capture;
  Tween nested = FloatTo(8.0f, 1.0f);
  s.Append(nested);
  // Both calls are ignored, the Kill with a warning, because a part stopped by itself would no
  // longer match its sequence's timeline.
  nested.Kill();
  nested.Pause();
  Run(2);
  EXPECT_TRUE(nested.IsActive());
  EXPECT_TRUE(nested.IsPlaying());
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_TRUE(
      capture.Contains(engine::log::Level::Warn,
                       "tween: Kill ignored on a tween inside a sequence; control the sequence instead"));
  EXPECT_EQ(tweens.ActiveCount(), 1u);  // only the sequence plays on its own
  s.Pause();
  // A nested tween has no playing state of its own to report; it follows its sequence.
  EXPECT_FALSE(nested.IsPlaying());
}

TEST_F(SequenceTest, APausedSequenceHoldsItsPartsWhereTheyAre) {
  s.Append(FloatTo(8.0f, 1.0f));
  Run(2);
  s.Pause();
  Run(4);
  EXPECT_FLOAT_EQ(value, 2.0f);
  s.Play();
  Run(2);
  EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(SequenceTest, APartWhoseTargetDiesIsDroppedAndTheRestPlaysOn) {
  // Turns false once the box is destroyed, which lets the setter notice a call that comes too
  // late.
  engine::Handle<engine::GameObject> alive(&box);
  bool touchedDead = false;
  float b = 0.0f;
  Tween onBox = tweens
                    .To<float>(
                        &box, [this] { return value; },
                        [&](float v) {
                          value = v;
                          touchedDead = touchedDead || !alive;
                        },
                        4.0f, 1.0f)
                    .SetEase(engine::Ease::Linear);
  s.Append(onBox).Append(Track(b, 4.0f, 1.0f)).OnComplete(Mark("done"));
  Run(2);
  e.scene().Destroy(box);
  Run(14);
  EXPECT_FALSE(touchedDead);
  // Destroy does not stop the frame in progress: two frames give 1, and the frame in which the box
  // goes adds the last 0.5.
  EXPECT_FLOAT_EQ(value, 1.5f);
  EXPECT_FALSE(onBox.IsActive());
  EXPECT_FLOAT_EQ(b, 4.0f);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, ASequenceOfOnlyCallbacksRunsThemInItsFirstFrame) {
  // The timeline has zero length, so it starts and completes within one frame.
  s.AppendCallback(Mark("now")).OnComplete(Mark("done"));
  Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"now", "done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ASequencePlaysInsideAnotherInItsSlot) {
  float a = 0.0f, b = 0.0f;
  Sequence inner = tweens.CreateSequence();
  inner.Append(Track(a, 2.0f, 0.5f));
  s.AppendInterval(0.25f).Append(inner).Append(Track(b, 2.0f, 0.5f));
  // The inner sequence fills 0.25 to 0.75 and b follows until 1.25. After four frames a is
  // therefore halfway, and after six it is done with b still at its start.
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  Run(4);
  EXPECT_FLOAT_EQ(a, 1.0f);
  Run(2);
  EXPECT_FLOAT_EQ(a, 2.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  Run(4);
  EXPECT_FLOAT_EQ(b, 2.0f);
}

TEST_F(SequenceTest, ACallbackThatKillsTheSequenceStopsEverythingAfterIt) {
  // The kill happens at time 0, the moment the tween would begin, so its setter must not run even
  // once.
  s.AppendCallback([this] { s.Kill(); }).Append(FloatTo(8.0f, 1.0f));
  Run(4);
  EXPECT_EQ(sets, 0);
  EXPECT_FALSE(s.IsActive());
}

// The arrest countdown ring: restarting kills the running countdown without completing it,
// and the new one continues from the fill reached.
TEST_F(SequenceTest, ACountdownRestartedMidwayContinuesFromItsFillAndFinishesOnce) {
  int finished = 0;
  auto start = [&] {
    // Kill comes before the reassignment: replacing the handle first would lose the way to stop
    // the old countdown. Passing false keeps its completion callback from counting.
    s.Kill(false);
    s = tweens.CreateSequence();
    s.Append(FloatTo(1.0f, 1.0f).OnComplete([&] { ++finished; }));
  };
  start();
  Run(4);
  EXPECT_FLOAT_EQ(value, 0.5f);
  start();
  Run(4);
  // The new countdown starts from 0.5 and takes a full second again, so half a second later it is
  // at 0.75.
  EXPECT_FLOAT_EQ(value, 0.75f);
  Run(4);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(SequenceTest, RefusesChangesOnceItHasStarted) {
  s.Append(FloatTo(1.0f, 1.0f));
  Run(1);
  // One frame is enough to fix the layout. Changing it afterwards is an error of state, hence
  // logic_error and not invalid_argument.
  EXPECT_THROW(s.Append(FloatTo(1.0f, 1.0f)), std::logic_error);
  EXPECT_THROW(s.AppendInterval(1.0f), std::logic_error);
  EXPECT_THROW(s.AppendCallback([] {}), std::logic_error);
}

TEST_F(SequenceTest, RefusesPartsItCannotPlay) {
  Tween running = FloatTo(1.0f, 1.0f);
  Run(1);
  Sequence fresh = tweens.CreateSequence();
  EXPECT_THROW(fresh.Append(running), std::logic_error);
  // An endless part has no finishing time, so nothing could be placed after it.
  EXPECT_THROW(fresh.Append(FloatTo(1.0f, 1.0f).SetLoops(-1)), std::invalid_argument);
  EXPECT_THROW(fresh.Append(fresh), std::logic_error);
  EXPECT_THROW(fresh.Append(Tween{}), std::invalid_argument);
  Tween taken = FloatTo(1.0f, 1.0f);
  fresh.Append(taken);
  Sequence other = tweens.CreateSequence();
  EXPECT_THROW(other.Append(taken), std::logic_error);
  // Delay and loops decide how much of the timeline a part fills, and its place there is already
  // set.
  EXPECT_THROW(taken.SetDelay(1.0f), std::logic_error);
  EXPECT_THROW(taken.SetLoops(2), std::logic_error);
  // From here on fresh is itself a part, so appending to it would alter a length that other has
  // already used.
  other.Append(fresh);
  EXPECT_THROW(fresh.Append(FloatTo(1.0f, 1.0f)), std::logic_error);
  EXPECT_THROW(other.SetLoops(2, LoopType::Incremental), std::invalid_argument);
  EXPECT_THROW(other.SetRelative(), std::invalid_argument);
  EXPECT_THROW(other.Insert(-1.0f, FloatTo(1.0f, 1.0f)), std::invalid_argument);
}

TEST_F(SequenceTest, AnEasedSequenceMovesItsTimelineAlongTheCurve) {
  s.Append(FloatTo(8.0f, 1.0f)).SetEase(engine::Ease::InQuad);
  Run(4);
  // Half the time under InQuad is a quarter of the timeline, and the linear part inside turns that
  // into 8 x 0.25.
  EXPECT_FLOAT_EQ(value, 2.0f);
}

}  // namespace
