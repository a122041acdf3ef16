#pragma once
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine::detail {

// A tween of one value through a getter and a setter. The start is read when the tween
// starts (after its delay), so a tween made now and started later begins from wherever the
// value is by then.
template <TweenValue T>
class ValueTweenCore final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Computes the end from the start when the end depends on where the tween begins.
  using EndResolver = std::function<T(const T& start)>;
  // Replaces "start + end" as the end of a relative tween.
  using RelativeEnd = std::function<T(const T& start)>;
  // Replaces the straight blend between start and end (a jump's arc).
  using Mixer = std::function<T(const T& from, const T& to, float eased)>;

  ValueTweenCore(Getter getter, Setter setter, const T& end, float duration, Ease ease)
      : TweenCore(duration, ease), getter_(std::move(getter)), setter_(std::move(setter)), given_(end) {
    if (!getter_ || !setter_) throw std::invalid_argument("a value tween needs both a getter and a setter");
  }

  void SetEndResolver(EndResolver resolve) { resolve_ = std::move(resolve); }
  void SetRelativeEnd(RelativeEnd end) { relativeEnd_ = std::move(end); }
  void SetMixer(Mixer mix) { mix_ = std::move(mix); }

  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

 protected:
  void Startup() override {
    start_ = getter_();
    if (resolve_)
      end_ = resolve_(start_);
    else if (!relative())
      end_ = given_;
    else
      end_ = relativeEnd_ ? relativeEnd_(start_) : tween_value::Add(start_, given_);
  }

  void Apply(std::int64_t loop, float eased) override {
    T from = start_;
    T to = end_;
    if (loopType() == LoopType::Incremental && loop > 0) {
      from = tween_value::Offset(start_, end_, loop);
      to = tween_value::Offset(start_, end_, loop + 1);
    }
    setter_(mix_ ? mix_(from, to, eased) : tween_value::Mix(from, to, eased));
  }

 private:
  Getter getter_;
  Setter setter_;
  EndResolver resolve_;
  RelativeEnd relativeEnd_;
  Mixer mix_;
  T given_;
  T start_{};
  T end_{};
};

}  // namespace engine::detail
