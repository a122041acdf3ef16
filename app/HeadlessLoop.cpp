/*
 * Drives a run without a window from the first scene to the exit code, feeding each frame to a
 * tally that decides which days are finished and later supplies the report.
 */
#include "app/HeadlessLoop.h"

#include <cstdio>
#include <string>

#include "app/RunReport.h"
#include "app/RunTally.h"
#include "engine/input/InputModule.h"
#include "engine/prefs/DataDirectory.h"
#include "framework/tools/PlayStatsComponent.h"

namespace patrol {
namespace {

void PrintDay(const RunTally::Day& d) {
  std::string bought;
  for (const std::string& u : d.upgradesBought) bought += (bought.empty() ? "" : " ") + u;
  std::printf("day %d: plan %d, jailed %d, money %d -> %d, level %d, upgrades: %s, %.2f s in %lld frames\n",
              d.day, d.plan, d.jailed, d.moneyBefore, d.moneyAfter, d.level,
              bought.empty() ? "none" : bought.c_str(), d.seconds, static_cast<long long>(d.frames));
  std::fflush(stdout);
}

}  // namespace

int RunHeadless(const Options& options, engine::Engine& engine) {
  engine.LoadSceneNow(0);
  // Days without a frame count run until they are done; otherwise the frames decide.
  const int cap = options.frames >= 0 ? options.frames : options.days > 0 ? -1 : 600;
  RunTally tally;
  int frames = 0;
  std::size_t printed = 0;
  // With --days 3 alone cap is -1 and frames set no limit; with neither option it is 600; --frames
  // 0 makes it 0 and the body never runs.
  while ((cap < 0 || frames < cap) && !engine.QuitRequested()) {
    engine.Frame(options.frameTime);
    ++frames;
    tally.Observe(engine);
    // printed counts the days already written, so a finished day gets one line even if a single
    // frame completes several.
    for (; printed < tally.days().size(); ++printed) PrintDay(tally.days()[printed]);
    if (options.days > 0 && tally.days().size() >= static_cast<std::size_t>(options.days)) break;
  }
  if (auto* input = engine.FindModule<engine::InputModule>()) input->StopRecording();
  const auto* stats = engine.scene().FindObjectOfType<Morvane::Tools::PlayStatsComponent>(true);
  const int total = stats ? stats->Total() : 0;
  // The report reads the live scene, so it is written before the engine is told to quit.
  if (options.report)
    WriteRunReport(options, engine, frames, engine::DataDirectory(options.dataDir), tally, *options.report);
  // Taken before Quit() below, so the closing message can tell the game's own request from this
  // shutdown.
  const bool quit = engine.QuitRequested();
  engine.Quit();
  std::printf("headless: %d frames, %.2f s of game time, frames played in total: %d\n", frames,
              engine.time().time, total);
  const auto finished = static_cast<int>(tally.days().size());
  if (options.days > 0 && finished < options.days) {
    std::fprintf(stderr, "patrol: the run stopped after %d of the %d days asked for (%s)\n", finished,
                 options.days, quit ? "the game quit" : "--frames ran out");
    return 1;
  }
  return 0;
}

}  // namespace patrol
