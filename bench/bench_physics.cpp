// Cost of one contact step in a town-sized level: characters wandering with trigger
// bodies among static zones. Only the step itself is timed; moving the characters is not.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kHalfArea = 90.0f;  // a 180 x 180 m town
constexpr int kZones = 300;

struct Wanderer {
  engine::Transform* transform;
  float heading;
};

// Zones and walkers are all triggers, and the fixed seed gives runs with the same mover count the
// same layout and paths.
void BM_TriggerStep(benchmark::State& state) {
  const int movers = static_cast<int>(state.range(0));
  engine::Engine e(42);
  engine::PhysicsWorld& world = e.Module<engine::PhysicsWorld>();
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> pos(-kHalfArea, kHalfArea), size(2, 8), turn(-0.3f, 0.3f),
      yaw(0, 360);

  for (int i = 0; i < kZones; ++i) {
    engine::GameObject& go = e.scene().CreateGameObject("Zone");
    // Everything sits at height 1: a box 2 high reaches from 0 to 2 and a sphere of radius 0.5
    // from 0.5 to 1.5, so x and z alone decide which ones overlap.
    go.transform().SetPosition({pos(rng), 1, pos(rng)});
    go.transform().SetEulerAngles({0, yaw(rng), 0});
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {size(rng), 2, size(rng)};
  }
  std::vector<Wanderer> walkers;
  for (int i = 0; i < movers; ++i) {
    engine::GameObject& go = e.scene().CreateGameObject("Walker");
    go.transform().SetPosition({pos(rng), 1, pos(rng)});
    go.AddComponent<engine::Rigidbody>();
    auto& sphere = go.AddComponent<engine::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = 0.5f;
    walkers.push_back({&go.transform(), yaw(rng)});
  }

  const float stepLength = 3.5f * 0.02f;  // running speed over one fixed step
  auto wander = [&] {
    for (Wanderer& w : walkers) {
      // The heading is kept between steps and drifts by at most 0.3 either way, which gives curved
      // paths instead of jitter.
      w.heading += turn(rng);
      glm::vec3 p =
          w.transform->localPosition() + glm::vec3(std::cos(w.heading), 0, std::sin(w.heading)) * stepLength;
      // A step over the edge is dropped: the walker turns half round, stands still for this step
      // and heads back on the next, so nobody leaves the area the zones fill.
      if (std::abs(p.x) > kHalfArea || std::abs(p.z) > kHalfArea) {
        w.heading += 3.14159265f;
        p = w.transform->localPosition();
      }
      w.transform->SetLocalPosition(p);
    }
  };
  for (int i = 0; i < 10; ++i) {  // settle the first contacts and warm the grid
    wander();
    world.OnFixedStep();
  }

  double contacts = 0;
  for (auto _ : state) {
    // Runs before the clock starts, so its cost stays out of the time given to SetIterationTime.
    wander();
    const auto start = std::chrono::steady_clock::now();
    world.OnFixedStep();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    contacts += static_cast<double>(world.ContactCount());
  }
  state.counters["contacts"] = benchmark::Counter(contacts / static_cast<double>(state.iterations()));
  state.counters["colliders"] = static_cast<double>(world.ColliderCount());
}

// UseManualTime takes the reported time from SetIterationTime; without it the loop's own clock
// would include wander(). 1000 movers and 300 zones make 1300 colliders.
BENCHMARK(BM_TriggerStep)->Arg(1000)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
