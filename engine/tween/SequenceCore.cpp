/*
 * Keeps the parts sorted by start time and turns the progress of the whole into a local time for
 * each part. Building goes through the checks and then Place, which stretches the duration where
 * needed. During play, Apply turns loop and eased progress into a timeline position, finishes the
 * old loop if a new one has begun, and lets Drive render the parts. When Drive returns false its
 * caller must stop, because the state it was working on is out of date.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine::detail {
namespace {

// Zero is allowed. NaN has to be refused because it would break the ordering that the search in
// Place depends on.
void CheckTime(double seconds, const char* what) {
  if (!std::isfinite(seconds) || seconds < 0.0)
    throw std::invalid_argument(std::string("sequence ") + what + " must be a finite number of seconds >= 0");
}

}  // namespace

SequenceCore::SequenceCore(Ease ease) : TweenCore(0.0f, ease) {
  SetSequence();
}

SequenceCore::~SequenceCore() {
  // Handles to nested tweens must not see them outlive their sequence as free tweens.
  for (Item& item : items_)
    if (item.tween) item.tween->OrphanAndKill();
}

void SequenceCore::CheckOpen() const {
  if (IsKilled()) throw std::logic_error("cannot add to a sequence that has ended");
  if (IsNested()) throw std::logic_error("a sequence inside another sequence can no longer change");
  if (HasBegun()) throw std::logic_error("a sequence cannot change once it has started playing");
}

void SequenceCore::CheckJoinable(const std::shared_ptr<TweenCore>& tween) const {
  if (!tween || tween->IsKilled())
    throw std::invalid_argument("cannot add a tween that has ended to a sequence");
  // Longer cycles are caught by CheckOpen: once A is inside B, A is nested and refuses B.
  if (tween.get() == this) throw std::logic_error("a sequence cannot contain itself");
  if (tween->Manager() != Manager())
    throw std::invalid_argument("a sequence can only hold tweens of its own engine");
  if (tween->IsNested()) throw std::logic_error("the tween is already inside a sequence");
  if (tween->HasBegun()) throw std::logic_error("a tween that has started playing cannot join a sequence");
  // An endless part would have no finite span, leaving no end at which to append the next one.
  if (tween->LoopsForever())
    throw std::invalid_argument("a tween that loops forever cannot be part of a sequence");
}

void SequenceCore::Place(double at, std::shared_ptr<TweenCore> tween,
                         std::shared_ptr<const std::function<void()>> fn) {
  Item item;
  item.start = at;
  if (tween) {
    item.span = tween->FullDuration();
    tween->AttachTo(this);
  }
  item.tween = std::move(tween);
  item.callback = std::move(fn);
  // upper_bound lands behind parts with an equal start, which keeps them in the order they were
  // added.
  const auto pos =
      std::upper_bound(items_.begin(), items_.end(), at, [](double t, const Item& i) { return t < i.start; });
  // A part inside the existing length does not extend it: with 2 s placed, inserting 1 s at 0.5
  // gives max(2, 1.5) = 2.
  SetDuration(std::max(Duration(false), at + item.span));
  lastPlaced_ = at;
  items_.insert(pos, std::move(item));
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
  CheckOpen();
  CheckJoinable(tween);
  Place(Duration(false), std::move(tween), nullptr);
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
  CheckOpen();
  CheckJoinable(tween);
  Place(lastPlaced_, std::move(tween), nullptr);
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
  CheckTime(at, "insert time");
  CheckOpen();
  CheckJoinable(tween);
  Place(at, std::move(tween), nullptr);
}

void SequenceCore::AppendInterval(double seconds) {
  CheckTime(seconds, "interval");
  CheckOpen();
  // The interval counts as the last part. After 2 s of tweens and a 1 s interval, Join starts at 2
  // and Append at 3.
  lastPlaced_ = Duration(false);
  SetDuration(Duration(false) + seconds);
}

void SequenceCore::PrependInterval(double seconds) {
  CheckTime(seconds, "interval");
  CheckOpen();
  // An equal shift keeps the list sorted. A Join right after this starts at 0, alongside the new
  // interval.
  for (Item& item : items_) item.start += seconds;
  lastPlaced_ = 0.0;
  SetDuration(Duration(false) + seconds);
}

void SequenceCore::AppendCallback(std::function<void()> fn) {
  if (!fn) throw std::invalid_argument("sequence callback is empty");
  CheckOpen();
  Place(Duration(false), nullptr, std::make_shared<const std::function<void()>>(std::move(fn)));
}

void SequenceCore::InsertCallback(double at, std::function<void()> fn) {
  CheckTime(at, "insert time");
  if (!fn) throw std::invalid_argument("sequence callback is empty");
  CheckOpen();
  Place(at, nullptr, std::make_shared<const std::function<void()>>(std::move(fn)));
}

void SequenceCore::Apply(std::int64_t loop, float eased) {
  const double length = Duration(false);
  // Overshooting curves would run the timeline off its ends; they stop there.
  const double along = EasesLinearly() ? LoopPosition() : static_cast<double>(eased) * length;
  const double to = std::clamp(along, 0.0, length);
  if (loop != loop_) {
    // Even loops run forward and odd ones backward, so going from loop 0 to loop 1 first plays out
    // to the full length and then turns back.
    if (loopType() == LoopType::Yoyo) {
      // The timeline turns round at the end it last headed for.
      if (!Drive(loop_ % 2 == 0 ? length : 0.0)) return;
    } else {
      // Playing to the end first lets the remaining parts finish and callbacks fire before the
      // rewind. On false, loop_ and position_ stay untouched, since a callback may already have
      // reset them.
      if (!Drive(length)) return;
      RewindItems();
      position_ = 0.0;
    }
    loop_ = loop;
  }
  Drive(to);
}

bool SequenceCore::Drive(double to) {
  // Remembered so that a change made from inside a callback can be noticed after the call returns.
  const unsigned gen = generation();
  const bool fire = Firing();
  if (to >= position_) {
    position_ = to;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      Item& item = items_[i];
      // The list is sorted, so nothing further on is due either. A part starting exactly at the
      // new position is played.
      if (item.start > to) break;
      if (item.done) continue;
      if (item.callback) {
        // Marked before the call, so a callback that leads back into this timeline does not find
        // itself still pending.
        item.done = true;
        if (fire && !Invoke(item.callback)) return false;
        continue;
      }
      TweenCore& tween = *item.tween;
      if (!tween.IsKilled()) tween.Render(to - item.start, fire);
      if (gen != generation() || IsKilled()) return false;
      // Finished parts are skipped from now on and no longer overwrite a later part that animates
      // the same value.
      item.done = tween.IsKilled() || tween.IsComplete();
    }
    return true;
  }
  position_ = to;
  // Going backward, later parts are undone first, so where parts overlap the earlier one has the
  // last word.
  for (std::size_t i = items_.size(); i-- > 0;) {
    Item& item = items_[i];
    if (item.start + item.span <= to) continue;  // wholly behind the new position: stays at its end
    // Cleared so that the part plays, or the callback fires, again on the next forward pass.
    item.done = false;
    if (item.callback) continue;
    TweenCore& tween = *item.tween;
    // A tween that has not started has read no start value, so there is nothing to put back.
    if (tween.IsKilled() || !tween.HasStarted()) continue;
    // The local time is negative once the timeline is before the part: start 1, position 0.5 gives
    // -0.5.
    tween.Render(to - item.start, false);
    if (gen != generation() || IsKilled()) return false;
  }
  return true;
}

void SequenceCore::RewindItems() {
  // Latest first, so a value touched by several parts ends at the earliest one's start.
  for (std::size_t i = items_.size(); i-- > 0;) {
    Item& item = items_[i];
    item.done = false;
    if (item.tween && !item.tween->IsKilled()) item.tween->Rewind();
  }
}

void SequenceCore::RewindValues() {
  RewindItems();
  position_ = 0.0;
  loop_ = 0;
}

void SequenceCore::OnKilled() {
  for (Item& item : items_)
    if (item.tween) item.tween->KillSilently();
}

}  // namespace engine::detail
