// Cost of one frame of the loop with many ticking objects.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

class Spinner : public engine::Component {
 public:
  void Update() override {
    angle_ += 90.0f * engine().time().deltaTime;
    transform().SetLocalEulerAngles({0.0f, angle_, 0.0f});
  }

 private:
  float angle_ = 0.0f;
};

class Idle : public engine::Component {};

void FrameWithUpdatingObjects(benchmark::State& state) {
  engine::Engine e;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) e.scene().CreateGameObject("spinner").AddComponent<Spinner>();
  e.Frame(1.0f / 60.0f);  // Start runs once, outside the measurement
  for (auto _ : state) e.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Objects that do not tick must cost nothing per frame.
void FrameWithIdleObjects(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < state.range(0); ++i) e.scene().CreateGameObject("idle").AddComponent<Idle>();
  e.Frame(1.0f / 60.0f);
  for (auto _ : state) e.Frame(1.0f / 60.0f);
}
BENCHMARK(FrameWithIdleObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

void CreateAndDestroyObjects(benchmark::State& state) {
  engine::Engine e;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      auto& go = e.scene().CreateGameObject("temp");
      go.AddComponent<Spinner>();
      e.scene().Destroy(go);
    }
    e.Frame(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(CreateAndDestroyObjects)->Unit(benchmark::kMicrosecond);

// World pose of an object five levels down a hierarchy, as the visibility pass and the
// game read it: with nothing moving, and right after its root moved.
engine::Transform& Chain(engine::Engine& e, int depth) {
  engine::Transform* t = nullptr;
  for (int i = 0; i < depth; ++i) {
    t = &e.scene().CreateGameObject("link", t).transform();
    t->SetLocalPosition({1.0f, 0.5f, 0.0f});
    t->SetLocalEulerAngles({0.0f, 20.0f, 0.0f});
  }
  return *t;
}
void ReadWorldPoseOfAnUnchangedTransform(benchmark::State& state) {
  engine::Engine e;
  engine::Transform& leaf = Chain(e, 5);
  for (auto _ : state) {
    benchmark::DoNotOptimize(leaf.position());
    benchmark::DoNotOptimize(leaf.localToWorldMatrix());
  }
}
BENCHMARK(ReadWorldPoseOfAnUnchangedTransform);
void ReadWorldPoseAfterTheRootMoved(benchmark::State& state) {
  engine::Engine e;
  engine::Transform& leaf = Chain(e, 5);
  engine::Transform& root = leaf.root();
  float x = 0.0f;
  for (auto _ : state) {
    root.SetLocalPosition({x += 0.01f, 0.0f, 0.0f});
    benchmark::DoNotOptimize(leaf.position());
    benchmark::DoNotOptimize(leaf.localToWorldMatrix());
  }
}
BENCHMARK(ReadWorldPoseAfterTheRootMoved);

}  // namespace
