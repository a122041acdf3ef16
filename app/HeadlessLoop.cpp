#include "app/HeadlessLoop.h"

#include <cstdio>

#include "app/RunReport.h"
#include "app/RunTally.h"
#include "engine/input/InputModule.h"
#include "engine/prefs/DataDirectory.h"
#include "framework/tools/PlayStatsComponent.h"

namespace patrol {

int RunHeadless(const Options& options, engine::Engine& engine) {
  engine.LoadSceneNow(0);
  const int frames = options.frames >= 0 ? options.frames : 600;
  RunTally tally;
  for (int i = 0; i < frames && !engine.QuitRequested(); ++i) {
    engine.Frame(options.frameTime);
    tally.Observe(engine);
  }
  if (auto* input = engine.FindModule<engine::InputModule>()) input->StopRecording();
  const auto* stats = engine.scene().FindObjectOfType<Morvane::Tools::PlayStatsComponent>(true);
  const int total = stats ? stats->Total() : 0;
  if (options.report)
    WriteRunReport(options, engine, frames, engine::DataDirectory(options.dataDir), tally, *options.report);
  engine.Quit();
  std::printf("headless: %d frames, %.2f s of game time, frames played in total: %d\n", frames,
              engine.time().time, total);
  return 0;
}

}  // namespace patrol
