// Frames per second of the desktop client on the default city: engine frame + world and
// HUD drawing + buffer swap, on whatever GL the machine has (llvmpipe under Xvfb or SDL's
// offscreen driver in CI). Informative: it measures the machine as much as the code.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/EngineSetup.h"
#include "app/desktop/DesktopSession.h"
#include "app/desktop/Window.h"

namespace {

void GameFrameInTheCity(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  patrol::Options o;
  o.assetsDir = std::filesystem::path(PATROL_SOURCE_DIR) / "assets";
  const auto data = std::filesystem::temp_directory_path() / "patrol-bench-render";
  auto engine = patrol::CreateEngine(o, *o.assetsDir, data);
  patrol::Window window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
  patrol::DesktopSession session(o, *engine, window, data);
  engine->LoadSceneNow(0);
  patrol::WindowInput walk;
  walk.keys = {0.6f, 0.8f};
  for (int i = 0; i < 30; ++i) session.Step({}, 1.0f / 60.0f);
  for (auto _ : state) {
    session.Step(walk, 1.0f / 60.0f);
    window.Swap();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  std::filesystem::remove_all(data);
}
BENCHMARK(GameFrameInTheCity)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
