#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A timeline of tweens and callbacks, played as one tween. Nested tweens are owned and
// driven by the sequence: each starts (and reads its start value) when the timeline reaches
// it. Playing forward fires the callbacks passed; a yoyo loop playing backward puts the
// values back without firing anything.
class SequenceCore final : public TweenCore {
 public:
  explicit SequenceCore(Ease ease);
  ~SequenceCore() override;

  void Append(std::shared_ptr<TweenCore> tween);
  void Join(std::shared_ptr<TweenCore> tween);
  void Insert(double at, std::shared_ptr<TweenCore> tween);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  void AppendCallback(std::function<void()> fn);
  void InsertCallback(double at, std::function<void()> fn);

  std::size_t ItemCount() const { return items_.size(); }

 protected:
  void Apply(std::int64_t loop, float eased) override;
  void RewindValues() override;
  void OnKilled() override;

 private:
  struct Item {
    double start = 0.0;
    double span = 0.0;
    std::shared_ptr<TweenCore> tween;
    std::shared_ptr<const std::function<void()>> callback;
    bool done = false;  // played to its end (or fired) in the current pass
  };

  void CheckOpen() const;
  void CheckJoinable(const std::shared_ptr<TweenCore>& tween) const;
  void Place(double at, std::shared_ptr<TweenCore> tween, std::shared_ptr<const std::function<void()>> fn);
  // Moves the timeline to `to`; false when a callback changed the sequence meanwhile.
  bool Drive(double to);
  void RewindItems();

  std::vector<Item> items_;  // ordered by start time, then by the order they were added
  double lastPlaced_ = 0.0;  // where the last part went, for Join
  double position_ = 0.0;    // where the timeline stands within the current loop
  std::int64_t loop_ = 0;
};

}  // namespace engine::detail
