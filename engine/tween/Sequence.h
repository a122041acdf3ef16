#pragma once
#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenControls.h"

namespace engine {

// A handle to a sequence: tweens, intervals and callbacks on one timeline, played (looped,
// paused, killed) as one tween. Build it in the frame it is made, before it first plays;
// once it has started, adding to it throws. Tweens placed in it are driven by it alone and
// read their start values when the timeline reaches them.
//
//   Sequence s = tweens.CreateSequence();
//   s.Append(tween::MoveY(door, 3.0f, 0.5f)).AppendInterval(1.0f).AppendCallback([] { ... });
//
// Timeline: Append puts a tween at the current end; Join starts it together with the part
// added last; Insert puts it at a given time. A nested tween's delay and loops count inside
// its slot. Sequences nest.
class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<detail::SequenceCore> core) : TweenControls<Sequence>(std::move(core)) {}

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  // Shifts everything placed so far later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

  // A sequence is a tween: it can be placed in another sequence.
  operator Tween() const { return Tween(Core()); }

 private:
  detail::SequenceCore& Open() const;
};

}  // namespace engine
