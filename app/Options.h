#pragma once
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TuningOverride.h"

namespace patrol {

// Everything the command line can ask of the game.
struct Options {
  bool headless = false;
  int frames = -1;  // -1: 600 frames headless (unless --days); until the window closes otherwise
  int days = 0;     // 0: no day count; otherwise the run ends after this many finished days
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> assetsDir;
  std::optional<std::filesystem::path> input;   // joystick timeline
  bool autopilot = false;                       // the player bot on the joystick
  std::optional<std::filesystem::path> record;  // joystick recording
  std::optional<std::filesystem::path> report;  // JSON report at the end
  std::optional<std::filesystem::path> screenshot;
  int screenWidth = 1080;  // headless screen (the window uses its own size)
  int screenHeight = 1920;
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullscreen = false;
  bool noAnalytics = false;
  bool verbose = false;
  bool validate = false;
  bool bakeNavMesh = false;  // write the ready-baked navigation mesh into the content, then exit
  bool hasWindow = false;    // probe: exit 0 when a window can be opened
  float frameTime = 1.0f / 60.0f;
  // --set ASSET.FIELD=VALUE, in the order given (a later one wins); applied once the content
  // root is set, before the first scene loads.
  std::vector<engine::TuningOverride> overrides;
};

// Parses argv. Returns an exit code when the program should stop: 0 after --help or
// --version (written to `out`), 2 after one line on `err` saying what is wrong.
std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out = std::cout,
                                std::ostream& err = std::cerr);

}  // namespace patrol
