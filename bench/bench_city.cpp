// A headless frame of the shipped game scene: the default city with the officer, as
// `patrol --headless` runs it, and the same city with a crowd of walkers standing in for
// the criminals of a working day (half flee the officer, half follow him like prisoners).
// Each frame also counts its heap allocations: a steady frame should make none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/EngineSetup.h"
#include "engine/input/InputModule.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "player/PlayerFSM.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class City {
 public:
  explicit City(const std::string& name, bool autopilot = false)
      : data_(std::filesystem::temp_directory_path() / ("patrol-" + name)) {
    patrol::Options o;
    o.headless = true;
    o.noAnalytics = true;
    o.autopilot = autopilot;
    o.assetsDir = std::filesystem::path(PATROL_SOURCE_DIR) / "assets";
    std::filesystem::remove_all(data_);
    engine_ = patrol::CreateEngine(o, *o.assetsDir, data_);
    engine_->LoadSceneNow(0);
    engine_->RunFrames(120, kDt);  // past the start-up delays: the officer has his first state
    officer_ = engine_->scene().FindObjectOfType<PlayerFSM>();
  }
  ~City() {
    engine_.reset();
    std::filesystem::remove_all(data_);
  }
  City(const City&) = delete;
  City& operator=(const City&) = delete;

  engine::Engine& engine() { return *engine_; }
  PlayerFSM* officer() const { return officer_; }
  glm::vec3 officerPosition() const { return officer_ ? officer_->transform().position() : glm::vec3(0.0f); }
  void Stick(glm::vec2 d) { engine_->Module<engine::InputModule>().manual().Set(d); }

 private:
  std::filesystem::path data_;
  std::unique_ptr<engine::Engine> engine_;
  PlayerFSM* officer_ = nullptr;
};

// Times the frames and counts what they allocate; the counters land in the report.
template <class Step>
void MeasureFrames(benchmark::State& state, engine::Engine& e, Step&& step) {
  std::uint64_t allocations = 0, worst = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    step();
    e.Frame(kDt);
    const std::uint64_t made = bench::AllocationCount() - before;
    allocations += made;
    worst = std::max(worst, made);
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  state.counters["allocs_worst_frame"] = static_cast<double>(worst);
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kDt, benchmark::Counter::kIsRate);
}

// The game as it ships with nobody at the stick: what `patrol --headless` does every frame
// (the officer stands; the city's criminals, street events and HUD go about their business).
void OfficerOnlyFrame(benchmark::State& state) {
  City city("bench-city-idle");
  MeasureFrames(state, city.engine(), [] {});
}
BENCHMARK(OfficerOnlyFrame)->Unit(benchmark::kMicrosecond);

// The officer walking the streets on the stick, turning every two seconds.
void OfficerWalkingFrame(benchmark::State& state) {
  City city("bench-city-walk");
  int frame = 0;
  MeasureFrames(state, city.engine(), [&] {
    const float a = 1.3f * static_cast<float>(frame++ / 120);
    city.Stick({std::cos(a), std::sin(a)});
  });
}
BENCHMARK(OfficerWalkingFrame)->Unit(benchmark::kMicrosecond);

// Stand-in for a working day until the criminals are in the game: 40 walkers in the city
// around the walking officer, the first half running off to a far flight point whenever
// he comes within 12 m, the second half walking after him and stopping 1.5 m short, as
// arrested criminals do.
void CrowdAroundTheOfficerFrame(benchmark::State& state) {
  City city("bench-city-crowd");
  engine::Engine& e = city.engine();
  auto& nav = e.Module<engine::NavMesh>();
  const glm::vec3 home = city.officerPosition();
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> around(-40.0f, 40.0f);
  std::vector<glm::vec3> flightPoints;
  while (flightPoints.size() < 256) {
    engine::NavHit hit;
    const glm::vec3 p = home + glm::vec3(around(rng), 0.0f, around(rng));
    if (nav.SamplePosition(p, 1.0f, hit) && nav.IsReachable(home, hit.position))
      flightPoints.push_back(hit.position);
  }
  const int walkers = static_cast<int>(state.range(0));
  std::vector<engine::NavMeshAgent*> fleeing, following;
  for (int i = 0; i < walkers; ++i) {
    engine::GameObject& go = e.scene().CreateGameObject("Walker");
    const bool follows = i % 2 == 1;
    go.transform().SetPosition(follows ? home + glm::vec3(static_cast<float>(i % 5) - 2.0f, 0.0f, -3.0f)
                                       : flightPoints[static_cast<std::size_t>(i) * 5 % flightPoints.size()]);
    auto& agent = go.AddComponent<engine::NavMeshAgent>();
    agent.speed = 4.0f;
    if (follows) {
      agent.stoppingDistance = 1.5f;
      agent.avoidancePriority = 60;
      following.push_back(&agent);
    } else {
      fleeing.push_back(&agent);
    }
  }
  std::size_t next = 0;
  int frame = 0;
  auto step = [&] {
    const float a = 1.3f * static_cast<float>(frame++ / 120);
    city.Stick({std::cos(a), std::sin(a)});
    const glm::vec3 officer = city.officerPosition();
    for (engine::NavMeshAgent* f : fleeing) {
      const glm::vec3 p = f->transform().position();
      if (f->hasPath() || glm::distance(p, officer) > 12.0f) continue;
      for (int tries = 0; tries < 8; ++tries) {
        const glm::vec3& candidate = flightPoints[next++ % flightPoints.size()];
        if (glm::distance(candidate, officer) > 20.0f && f->SetDestination(candidate)) break;
      }
    }
    for (engine::NavMeshAgent* f : following)
      if (glm::distance(f->transform().position(), officer) > f->stoppingDistance) f->SetDestination(officer);
  };
  for (int i = 0; i < 120; ++i) {
    step();
    e.Frame(kDt);
  }
  MeasureFrames(state, e, step);
  state.counters["walkers"] = walkers;
}
BENCHMARK(CrowdAroundTheOfficerFrame)->Arg(40)->Unit(benchmark::kMicrosecond);

// A working day as `patrol --headless --autopilot` plays it: the bot catches, delivers and
// upgrades; about 6 000 frames make the default day. x_real_time is game time over CPU time.
void AutopilotDayFrame(benchmark::State& state) {
  City city("bench-city-day", true);
  MeasureFrames(state, city.engine(), [] {});
}
BENCHMARK(AutopilotDayFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// What a headless run spends before its first frame: content, the city and its mesh.
void StartUp(benchmark::State& state) {
  for (auto _ : state) City city("bench-city-start");
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
