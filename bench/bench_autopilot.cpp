// The autopilot's own cost per frame on the shipped game, first launch: one minute of the
// bot chasing, striking, handcuffing and walking to the station, looped. A second bot
// watches the same scene and decides the same things; only its look, decision and steering
// are timed, not the game's frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/EngineSetup.h"
#include "autopilot/Autopilot.h"
#include "engine/input/InputModule.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kMinute = 3600;

std::unique_ptr<engine::Engine> FirstLaunch(const std::filesystem::path& data) {
  patrol::Options o;
  o.headless = true;
  o.noAnalytics = true;
  o.autopilot = true;
  o.assetsDir = std::filesystem::path(PATROL_SOURCE_DIR) / "assets";
  std::filesystem::remove_all(data);
  auto e = patrol::CreateEngine(o, *o.assetsDir, data);
  e->LoadSceneNow(0);
  return e;
}

void AutopilotSample(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "patrol-bench-autopilot";
  std::unique_ptr<engine::Engine> e = FirstLaunch(data);
  auto watcher = std::make_unique<autopilot::Autopilot>(*e);
  int frame = 0;
  std::int64_t planned = 0;
  for (auto _ : state) {
    if (frame == kMinute) {
      // A fresh first launch every minute, so the loop keeps measuring play.
      planned += watcher->follower().Plans();
      watcher.reset();
      e.reset();
      e = FirstLaunch(data);
      watcher = std::make_unique<autopilot::Autopilot>(*e);
      frame = 0;
    }
    e->Frame(kDt);
    ++frame;
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(watcher->Sample(e->time().time));
    const auto stop = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
  }
  planned += watcher->follower().Plans();
  state.counters["plans_per_frame"] =
      static_cast<double>(planned) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  e.reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(AutopilotSample)->UseManualTime()->Iterations(kMinute)->Unit(benchmark::kMicrosecond);

}  // namespace
