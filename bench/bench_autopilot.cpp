// The autopilot on the shipped game. AutopilotDay: whole working days as `patrol --headless
// --autopilot` plays them from a first launch, scene load to restart, in game seconds per
// wall second (the goal is 1000 times real time on one core; bench_city's OfficerOnlyFrame
// is the frame of the same city with nobody but the officer). AutopilotSample: the bot's own
// cost per frame over one minute of chasing, striking, handcuffing and walking to the
// station, looped: a second bot watches the same scene and decides the same things, and only
// its look, decision and steering are timed, not the game's frame (its taps are never made).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/EngineSetup.h"
#include "app/RunTally.h"
#include "autopilot/Autopilot.h"
#include "engine/input/InputModule.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kMinute = 3600;

std::unique_ptr<engine::Engine> FirstLaunch(const std::filesystem::path& data, bool load = true) {
  patrol::Options o;
  o.headless = true;
  o.noAnalytics = true;
  o.autopilot = true;
  o.assetsDir = std::filesystem::path(PATROL_SOURCE_DIR) / "assets";
  std::filesystem::remove_all(data);
  auto e = patrol::CreateEngine(o, *o.assetsDir, data);
  if (load) e->LoadSceneNow(0);
  return e;
}

// Day `state.range(0)` of a first launch, the days before it played untimed; the timed part
// runs from the day's scene load (its navigation mesh baked, its criminals spawned) to the
// restart its result button asks for. The day's first frame, where the level is built and its
// navigation mesh baked, is also counted on its own (startup_ms), and x_real_time_played
// leaves it out.
void AutopilotDay(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "patrol-bench-autopilot-day";
  const auto day = static_cast<std::size_t>(state.range(0));
  // Ten game minutes a day is far more than the bot needs; a day that takes longer is stuck.
  constexpr int kCap = 10 * kMinute;
  double gameSeconds = 0.0, wallSeconds = 0.0, startupSeconds = 0.0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    std::unique_ptr<engine::Engine> e = FirstLaunch(data, false);
    patrol::RunTally tally;
    auto start = std::chrono::steady_clock::now();
    e->LoadSceneNow(0);
    std::size_t finished = 0;
    bool first = true;  // the next frame is the day's first
    for (int frame = 0; finished < day && frame < kCap; ++frame) {
      e->Frame(kDt);
      tally.Observe(*e);
      if (first && finished + 1 == day) {
        startupSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        first = false;
      }
      if (tally.days().size() == finished) continue;
      finished = tally.days().size();
      // The day before ended in this frame, and its restart loaded this day's scene.
      if (finished + 1 == day) start = std::chrono::steady_clock::now();
    }
    const auto stop = std::chrono::steady_clock::now();
    if (tally.days().size() < day) {
      state.SkipWithError("a day did not end within ten game minutes");
      break;
    }
    const double wall = std::chrono::duration<double>(stop - start).count();
    state.SetIterationTime(wall);
    gameSeconds += tally.days()[day - 1].seconds;
    frames += tally.days()[day - 1].frames;
    wallSeconds += wall;
  }
  std::filesystem::remove_all(data);
  if (wallSeconds <= 0.0) return;
  state.counters["x_real_time"] = gameSeconds / wallSeconds;
  state.counters["x_real_time_played"] = gameSeconds / (wallSeconds - startupSeconds);
  state.counters["startup_ms"] = startupSeconds * 1e3 / static_cast<double>(state.iterations());
  state.counters["game_s_per_day"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = wallSeconds * 1e6 / static_cast<double>(std::max<std::int64_t>(1, frames));
}
BENCHMARK(AutopilotDay)->Arg(1)->Arg(3)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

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
