#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>

#include "app/Version.h"

namespace patrol {

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"Patrol - catch criminals, deliver them to the prison, end the working day."};
  cli.set_version_flag("--version", std::string("patrol ") + kVersion);
  cli.add_flag("--headless", o.headless, "Run without a window, at a fixed time step");
  cli.add_option("--frames", o.frames, "Run this many frames, then exit")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", o.seed, "Seed of the game's random source");
  cli.add_option("--data-dir", o.dataDir, "Folder for saves, settings and analytics");
  cli.add_option("--assets", o.assetsDir, "Folder with the game content")->check(CLI::ExistingDirectory);
  cli.add_option("--input", o.input, "Joystick timeline file (lines: time x y)")->check(CLI::ExistingFile);
  cli.add_option("--record", o.record, "Record the joystick to this timeline file");
  cli.add_option("--report", o.report, "Write a JSON report of the run to this file");
  cli.add_option("--screenshot", o.screenshot, "Write the last frame as PNG to this file, then exit");
  std::string screen, window;
  cli.add_option("--screen", screen, "Headless screen size WxH (default 1080x1920)");
  cli.add_option("--window", window, "Window size WxH (default 540x960)");
  cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen");
  cli.add_flag("--no-analytics", o.noAnalytics, "Do not write analytics events");
  cli.add_flag("--verbose,-v", o.verbose, "Show the game's debug log");
  cli.add_flag("--validate", o.validate, "Load every content file, report problems and exit");
  cli.add_option("--frame-time", o.frameTime, "Headless: seconds per frame (default 1/60)")
      ->check(CLI::Range(0.001f, 0.25f));
  cli.add_flag("--has-window", o.hasWindow, "Exit 0 if this build can open a window here");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  auto size = [](const std::string& text, int& w, int& h) {
    static const std::regex re(R"(^([1-9][0-9]{1,4})x([1-9][0-9]{1,4})$)");
    std::smatch m;
    if (!std::regex_match(text, m, re)) return false;
    w = std::stoi(m[1]);
    h = std::stoi(m[2]);
    return true;
  };
  if (!screen.empty() && !size(screen, o.screenWidth, o.screenHeight)) {
    std::fprintf(stderr, "--screen: expected WxH such as 1080x1920, got '%s'\n", screen.c_str());
    return 2;
  }
  if (!window.empty() && !size(window, o.windowWidth, o.windowHeight)) {
    std::fprintf(stderr, "--window: expected WxH such as 540x960, got '%s'\n", window.c_str());
    return 2;
  }
  return std::nullopt;
}

}  // namespace patrol
