// Per-frame cost of what the camera phase and the animation steps add: renderer
// visibility against the cameras, particle simulation, animators with posed rigs.
#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseRig.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Renderer.h"
#include "engine/camera/VisibilityListener.h"
#include "engine/core/Engine.h"
#include "engine/fx/ParticleSystem.h"

namespace {

class Watcher : public engine::Component, public engine::VisibilityListener {
 public:
  void OnBecameVisible() override { ++heard; }
  void OnBecameInvisible() override { ++heard; }
  int heard = 0;
};

// A city's worth of primitives on a grid, half of them parts of two-level objects, seen by
// one camera from above and behind like the follow camera. `listened`: each has a
// visibility listener on its object (as criminals do), so the pass decides every one.
void VisibilityPass(benchmark::State& state, bool listened) {
  engine::Engine e;
  engine::Camera& cam = e.scene().CreateGameObject("Camera").AddComponent<engine::Camera>();
  cam.isMain = true;
  cam.transform().SetPosition({0, 10, -8});
  cam.transform().LookAt({0, 0, 0});
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject& root = e.scene().CreateGameObject("Building");
    root.transform().SetPosition(
        {static_cast<float>(i % 60) * 2.0f - 60.0f, 0, static_cast<float>(i / 60) * 2.0f - 20.0f});
    engine::GameObject& part = i % 2 ? e.scene().CreateGameObject("Part", &root.transform()) : root;
    if (listened) part.AddComponent<Watcher>();
    part.AddComponent<engine::Renderer>().size = {1.5f, 3, 1.5f};
  }
  e.Frame(1.0f / 60.0f);
  for (auto _ : state) e.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
void VisibilityPassAllListened(benchmark::State& state) {
  VisibilityPass(state, true);
}
void VisibilityPassNoneListened(benchmark::State& state) {
  VisibilityPass(state, false);
}
BENCHMARK(VisibilityPassAllListened)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(VisibilityPassNoneListened)->Arg(2000)->Unit(benchmark::kMicrosecond);

void ParticleSimulation(benchmark::State& state) {
  engine::Engine e;
  const int systems = static_cast<int>(state.range(0));
  for (int i = 0; i < systems; ++i) {
    engine::Scene::Batch batch(e.scene());
    auto& ps = e.scene().CreateGameObject("Effect").AddComponent<engine::ParticleSystem>();
    ps.emissionRate = 100;
    ps.maxParticles = 100;
    ps.gravity = 0.5f;
  }
  e.RunFrames(120, 1.0f / 60.0f);  // up to the cap before measuring
  for (auto _ : state) e.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * systems * 100);
}
BENCHMARK(ParticleSimulation)->Arg(20)->Unit(benchmark::kMicrosecond);

void AnimatedCharacters(benchmark::State& state) {
  engine::Engine e;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject& root = e.scene().CreateGameObject("Character");
    root.AddComponent<engine::Animator>().Play(i % 2 ? "Run" : "Idle Prisoner");
    root.AddComponent<engine::PoseRig>();
    engine::GameObject& body = e.scene().CreateGameObject("Body", &root.transform());
    for (const char* bone : {"Spine", "Head", "Hand_L", "Hand_R", "Leg_L", "Leg_R"})
      e.scene().CreateGameObject(bone, &body.transform());
  }
  e.Frame(1.0f / 60.0f);
  for (auto _ : state) e.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AnimatedCharacters)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
