// Cost of the tween phase of a frame: plain value tweens, Transform moves, sequences, and
// the churn of tweens made and finished every frame (flying coins, door swings).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

void FloatTweens(benchmark::State& state) {
  engine::Engine e;
  auto& tweens = e.Module<engine::TweenManager>();
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<float> values(count, 0.0f);
  // The setters keep references to the elements, so the vector gets its full size up front and
  // must not grow while the tweens live. Endless yoyo loops keep the number of running tweens
  // constant for the whole measurement.
  for (float& v : values)
    tweens
        .To<float>(
            nullptr, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
        .SetLoops(-1, engine::LoopType::Yoyo);
  // One frame outside the timing takes the first-update work of the new tweens.
  e.Frame(kDt);
  for (auto _ : state) e.Frame(kDt);
  benchmark::DoNotOptimize(values.data());
  // An item is one tween updated for one frame.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FloatTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void TransformMoves(benchmark::State& state) {
  engine::Engine e;
  // The result is dropped: the call is there to have the manager in the engine before the moves
  // below are made.
  e.Module<engine::TweenManager>();
  for (int i = 0; i < state.range(0); ++i) {
    engine::Transform& t = e.scene().CreateGameObject("mover").transform();
    engine::tween::Move(t, {1.0f, 2.0f, 3.0f}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  e.Frame(kDt);
  for (auto _ : state) e.Frame(kDt);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TransformMoves)->Arg(1000)->Unit(benchmark::kMicrosecond);

void Sequences(benchmark::State& state) {
  engine::Engine e;
  auto& tweens = e.Module<engine::TweenManager>();
  for (int i = 0; i < state.range(0); ++i) {
    engine::Transform& t = e.scene().CreateGameObject("door").transform();
    engine::Sequence s = tweens.CreateSequence();
    // One pass lasts 1.25 s: the move takes 0.5, the pause 0.25, then the rotation and the joined
    // scale share the last 0.5, with the callback at the end. Yoyo plays the next pass backwards.
    s.Append(engine::tween::LocalMoveY(t, 2.0f, 0.5f))
        .AppendInterval(0.25f)
        .Append(engine::tween::LocalRotate(t, glm::vec3(0.0f, 90.0f, 0.0f), 0.5f))
        .Join(engine::tween::Scale(t, 1.5f, 0.5f))
        .AppendCallback([] {})
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  e.Frame(kDt);
  for (auto _ : state) e.Frame(kDt);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Sequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Every frame a batch of short tweens starts and an equal batch finishes and is freed.
void ShortTweenChurn(benchmark::State& state) {
  engine::Engine e;
  auto& tweens = e.Module<engine::TweenManager>();
  float sink = 0.0f;
  const int perFrame = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // A tween of 0.25 s lives about 15 frames at 60 per second, so a batch of 100 settles at
    // around 1500 running tweens. There is no warm-up, so the first frames run with fewer.
    for (int i = 0; i < perFrame; ++i)
      tweens
          .To<float>(
              nullptr, [&sink] { return sink; }, [&sink](float x) { sink = x; }, 1.0f, 0.25f)
          .OnComplete([&sink] { sink += 1.0f; });
    e.Frame(kDt);
  }
  benchmark::DoNotOptimize(sink);
  // Counts the tweens started, not the larger number updated in each frame.
  state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(ShortTweenChurn)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
