// The autopilot on the shipped game, in game seconds per second (the goal is 1000 times
// real time on one core).
//
// OfficerOnlyFrame, the baseline: the default city with nobody but the officer, as
// `patrol --headless` runs it. AutopilotDay: whole working days as `patrol --headless
// --autopilot` plays them from a first launch, scene load to restart; it quotes the played
// frames alone (played_x_real_time) and the whole day with its start-up (day_x_real_time),
// each by the wall clock and by this thread's processor time (the _cpu figures: what one
// core spends, whatever else the machine runs), the heap allocations of a played frame, and
// its played frame against the baseline's frame of the same run (frame_vs_officer_only, in
// processor time). AutopilotSample: the bot's own cost per frame over one minute of chasing,
// striking, handcuffing and walking to the station, looped: a second bot watches the same
// scene and decides the same things, and only its look, decision and steering are timed,
// not the game's frame (its taps are never made).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/EngineSetup.h"
#include "app/RunTally.h"
#include "autopilot/Autopilot.h"
#include "engine/input/InputModule.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kMinute = 3600;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// This thread's processor time: on a shared machine the wall clock also counts the time
// the thread waited for a core, and the goal is about the cost on one core.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::unique_ptr<engine::Engine> FirstLaunch(const std::filesystem::path& data, bool autopilot,
                                            bool load = true) {
  patrol::Options o;
  o.headless = true;
  o.noAnalytics = true;
  o.autopilot = autopilot;
  o.assetsDir = std::filesystem::path(PATROL_SOURCE_DIR) / "assets";
  std::filesystem::remove_all(data);
  auto e = patrol::CreateEngine(o, *o.assetsDir, data);
  if (load) e->LoadSceneNow(0);
  return e;
}

// The baseline's frame in microseconds, one figure per repetition of this run.
std::vector<double>& OfficerFrames() {
  static std::vector<double> frames;
  return frames;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Ten game seconds of the idle city per iteration, past the start-up delays.
void OfficerOnlyFrame(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "patrol-bench-autopilot-idle";
  constexpr int kFrames = 600;
  std::unique_ptr<engine::Engine> e = FirstLaunch(data, false);
  e->RunFrames(120, kDt);
  double wall = 0.0, cpu = 0.0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const double cpuStart = CpuSeconds();
    for (int i = 0; i < kFrames; ++i) e->Frame(kDt);
    cpu += CpuSeconds() - cpuStart;
    const double s = Seconds(Clock::now() - start);
    state.SetIterationTime(s);
    wall += s;
  }
  e.reset();
  std::filesystem::remove_all(data);
  const double frames = static_cast<double>(state.iterations()) * kFrames;
  OfficerFrames().push_back(cpu * 1e6 / frames);
  state.counters["us_per_frame"] = wall * 1e6 / frames;
  state.counters["cpu_us_per_frame"] = cpu * 1e6 / frames;
  state.counters["x_real_time"] = frames * kDt / wall;
  state.counters["x_real_time_cpu"] = frames * kDt / cpu;
}
BENCHMARK(OfficerOnlyFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Day `state.range(0)` of a first launch, the days before it played untimed; the timed part
// runs from the day's scene load to the restart its result button asks for. The day's first
// frame, where the level is built and its navigation mesh baked, is its start-up: day 1 bakes
// the mesh from the content, a later day reuses the bake of the day before.
void AutopilotDay(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "patrol-bench-autopilot-day";
  const auto day = static_cast<std::size_t>(state.range(0));
  // Ten game minutes a day is far more than the bot needs; a day that takes longer is stuck.
  constexpr int kCap = 10 * kMinute;
  double gameSeconds = 0.0, wallSeconds = 0.0, startupSeconds = 0.0;
  double cpuSeconds = 0.0, startupCpu = 0.0;
  std::int64_t frames = 0, played = 0;
  std::uint64_t allocations = 0, allocatingFrames = 0;
  for (auto _ : state) {
    std::unique_ptr<engine::Engine> e = FirstLaunch(data, true, false);
    patrol::RunTally tally;
    auto start = Clock::now();
    double cpuStart = CpuSeconds();
    e->LoadSceneNow(0);
    std::size_t finished = 0;
    bool first = true;  // the next frame is the day's first
    for (int frame = 0; finished < day && frame < kCap; ++frame) {
      const bool today = finished + 1 == day;
      const std::uint64_t before = bench::AllocationCount();
      e->Frame(kDt);
      tally.Observe(*e);
      const std::uint64_t made = bench::AllocationCount() - before;
      if (today && first) {
        startupSeconds += Seconds(Clock::now() - start);
        startupCpu += CpuSeconds() - cpuStart;
        first = false;
        continue;
      }
      if (tally.days().size() == finished) {
        if (today) {
          ++played;
          allocations += made;
          allocatingFrames += made > 0 ? 1 : 0;
        }
        continue;
      }
      finished = tally.days().size();
      // The day before ended in this frame, and its restart loaded this day's scene.
      if (finished + 1 == day) {
        start = Clock::now();
        cpuStart = CpuSeconds();
      }
    }
    const auto stop = Clock::now();
    const double cpuStop = CpuSeconds();
    if (tally.days().size() < day) {
      state.SkipWithError("a day did not end within ten game minutes");
      break;
    }
    const double wall = Seconds(stop - start);
    state.SetIterationTime(wall);
    gameSeconds += tally.days()[day - 1].seconds;
    frames += tally.days()[day - 1].frames;
    wallSeconds += wall;
    cpuSeconds += cpuStop - cpuStart;
  }
  std::filesystem::remove_all(data);
  if (wallSeconds <= 0.0) return;
  const double iterations = static_cast<double>(state.iterations());
  const double playedFrames = static_cast<double>(std::max<std::int64_t>(1, frames - state.iterations()));
  const double playedCpuUs = (cpuSeconds - startupCpu) * 1e6 / playedFrames;
  state.counters["day_x_real_time"] = gameSeconds / wallSeconds;
  state.counters["played_x_real_time"] = gameSeconds / (wallSeconds - startupSeconds);
  state.counters["day_x_real_time_cpu"] = gameSeconds / cpuSeconds;
  state.counters["played_x_real_time_cpu"] = gameSeconds / (cpuSeconds - startupCpu);
  state.counters["startup_ms"] = startupSeconds * 1e3 / iterations;
  state.counters["startup_cpu_ms"] = startupCpu * 1e3 / iterations;
  state.counters["game_s_per_day"] = gameSeconds / iterations;
  state.counters["us_per_played_frame"] = (wallSeconds - startupSeconds) * 1e6 / playedFrames;
  state.counters["cpu_us_per_played_frame"] = playedCpuUs;
  const double p = static_cast<double>(std::max<std::int64_t>(1, played));
  state.counters["allocs_per_played_frame"] = static_cast<double>(allocations) / p;
  state.counters["allocating_frames_pct"] = 100.0 * static_cast<double>(allocatingFrames) / p;
  if (const double officer = Median(OfficerFrames()); officer > 0.0)
    state.counters["frame_vs_officer_only"] = playedCpuUs / officer;
}
BENCHMARK(AutopilotDay)->Arg(1)->Arg(3)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void AutopilotSample(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "patrol-bench-autopilot";
  std::unique_ptr<engine::Engine> e = FirstLaunch(data, true);
  auto watcher = std::make_unique<autopilot::Autopilot>(*e);
  int frame = 0;
  std::int64_t planned = 0;
  for (auto _ : state) {
    if (frame == kMinute) {
      // A fresh first launch every minute, so the loop keeps measuring play.
      planned += watcher->follower().Plans();
      watcher.reset();
      e.reset();
      e = FirstLaunch(data, true);
      watcher = std::make_unique<autopilot::Autopilot>(*e);
      frame = 0;
    }
    e->Frame(kDt);
    ++frame;
    const auto start = Clock::now();
    benchmark::DoNotOptimize(watcher->Sample(e->time().time));
    const auto stop = Clock::now();
    state.SetIterationTime(Seconds(stop - start));
  }
  planned += watcher->follower().Plans();
  state.counters["plans_per_frame"] =
      static_cast<double>(planned) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  e.reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(AutopilotSample)->UseManualTime()->Iterations(kMinute)->Unit(benchmark::kMicrosecond);

}  // namespace
