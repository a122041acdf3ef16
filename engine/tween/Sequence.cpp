/*
 * Forwards the builder calls of a sequence handle to the sequence core and returns the handle for
 * chaining. Open runs first and resolves the sequence, then Part resolves the tween to be added.
 * Unlike the settings in TweenControls, which do nothing on an ended or empty handle, these calls
 * throw.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>

namespace engine {
namespace {

// Catches only cores that no longer exist; one that is killed but still held elsewhere gets
// through and is refused by CheckJoinable.
std::shared_ptr<detail::TweenCore> Part(const Tween& tween) {
  std::shared_ptr<detail::TweenCore> core = tween.Core().lock();
  if (!core) throw std::invalid_argument("cannot add a tween that has ended to a sequence");
  return core;
}

}  // namespace

// The returned reference does not keep the core alive, so use it within the same statement.
detail::SequenceCore& Sequence::Open() const {
  std::shared_ptr<detail::TweenCore> core = Lock();
  if (!core) throw std::logic_error("cannot add to a sequence that has ended");
  // Only CreateSequence makes these handles, always around a sequence core.
  return static_cast<detail::SequenceCore&>(*core);
}

Sequence& Sequence::Append(const Tween& tween) {
  Open().Append(Part(tween));
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  Open().Join(Part(tween));
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  Open().Insert(atSeconds, Part(tween));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Open().AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  Open().PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  Open().AppendCallback(std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  Open().InsertCallback(atSeconds, std::move(fn));
  return *this;
}

}  // namespace engine
