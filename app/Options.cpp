/*
 * Turns argv into Options in two steps: CLI11 splits the line into switches and raw text, then the
 * readers here convert the text with their own range checks. Switches land in Options during the
 * split, while values wait in a map keyed by option name. A reader that refuses a value throws
 * OptionError with the option's name, what it accepts and the quoted input. ParseOptions catches
 * that as well as CLI11's errors, writes one line and returns 2. Leftover arguments are refused
 * between the two steps, so a misspelt option is reported ahead of a bad value.
 */
#include "app/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "app/Version.h"
#include "engine/assets/ContentError.h"
#include "engine/camera/Screen.h"
#include "engine/log/Quote.h"

namespace patrol {
namespace {

// What is wrong with the command line, as the one line the user sees after "patrol: ".
class OptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// These bounds serve both the check in ReadFrameTime and the range quoted in the help and the
// errors, so the two cannot drift apart.
constexpr double kMinFrameTime = 0.001;
constexpr double kMaxFrameTime = 0.25;

// The upper end follows from T: for a 32-bit int and from = 1 the text is "a whole number from 1
// to 2147483647".
template <class T>
std::string WholeRange(T from = 0) {
  return fmt::format("a whole number from {} to {}", from, std::numeric_limits<T>::max());
}

std::string SecondsRange() {
  return fmt::format("seconds from {} to {}", kMinFrameTime, kMaxFrameTime);
}

std::string SizeRange() {
  return fmt::format("each side 1 to {}", engine::Screen::kMaxSide);
}

// Digits only: a sign, spaces, fractions, hex and out-of-range values are all refused, never
// clamped or wrapped, so what the run uses is what the user typed.
template <class T>
T ReadWhole(const std::string& name, const std::string& text, T from = 0) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars alone would take "-5" for a signed T, so the characters are checked as well. An
  // overflow such as "99999999999" for an int passes this test and is caught through ec.
  const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  if (!digitsOnly || ec != std::errc() || ptr != end || value < from)
    throw OptionError(name + ": expected " + WholeRange<T>(from) + ", got " + engine::log::Quote(text));
  return value;
}

float ReadFrameTime(const std::string& name, const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The range test is written as a negation so that "nan", which from_chars accepts, fails it too.
  // Exponents are fine: "1e-2" gives 0.01. The comparison is made in double, before the value is
  // narrowed to float.
  if (ec != std::errc() || ptr != end || !(value >= kMinFrameTime && value <= kMaxFrameTime))
    throw OptionError(name + ": expected " + SecondsRange() + ", got " + engine::log::Quote(text));
  return static_cast<float>(value);
}

void ReadSize(const std::string& name, const std::string& text, int& width, int& height) {
  try {
    // width and height are assigned only after the whole text has parsed, so a refused size leaves
    // both as they were.
    const glm::ivec2 size = engine::Screen::ParseSize(text);
    width = size.x;
    height = size.y;
  } catch (const std::invalid_argument&) {
    throw OptionError(name + ": expected WIDTHxHEIGHT in pixels, " + SizeRange() + ", got " +
                      engine::log::Quote(text));
  }
}

// An empty name would quietly mean the current folder.
std::filesystem::path ReadPath(const std::string& name, const std::string& text, const char* what) {
  if (text.empty()) throw OptionError(name + ": the " + what + " name is empty");
  return text;
}

// CLI11's own words for a structural problem, in ours where we know them.
std::string Reword(const CLI::ParseError& e) {
  // Each pattern captures the option's name as group 1, and repeated also captures the count as
  // group 2. They depend on CLI11's exact wording: a message that matches none of them is still
  // shown, escaped, by the last return.
  static const std::regex missing(R"(^(\S+): \d+ required \S+ missing$)");
  static const std::regex repeated(R"(^(\S+): At Most 1 required but received (\d+)$)");
  static const std::regex flagValue(R"(^(\S+) was given a disallowed flag override$)");
  const std::string what = e.what();
  std::smatch m;
  // CLI11 names a switch without its dashes.
  auto option = [&] { return (m[1].str().rfind('-', 0) == 0 ? "" : "--") + m[1].str(); };
  // For example, "--frames: 1 required N missing" becomes "--frames needs a value". option() reads
  // m when it is called, which is after the match on the same line has filled it.
  if (std::regex_match(what, m, missing)) return option() + " needs a value";
  if (std::regex_match(what, m, flagValue)) return option() + " takes no value";
  if (std::regex_match(what, m, repeated))
    return option() + " is given " + m[2].str() + " times; give it once";
  return engine::log::Escape(what) + " (see --help)";
}

}  // namespace

// Switches are written into o while CLI11 parses and values one by one afterwards, so o may be
// partly filled when an exit code is returned.
std::optional<int> ParseOptions(int argc, char** argv, Options& o, std::ostream& out, std::ostream& err) {
  CLI::App cli{"Patrol - catch criminals, deliver them to the prison, end the working day."};
  // Unknown arguments are collected and named by us, not reported in CLI11's words.
  cli.allow_extras();
  // A switch is on when given; "--headless=no" would read as a value the user meant.
  cli.option_defaults()->disable_flag_override();
  cli.set_version_flag("--version", std::string("patrol ") + kVersion);
  // Every value is taken as text and read below as what it is, so a bad one is named with the
  // range the option accepts.
  std::map<std::string, std::string> text;
  // CLI11 keeps a reference to text[name] until parse() fills it. A std::map does not move its
  // entries when more are added, so the earlier references stay valid.
  auto value = [&](const std::string& name, const std::string& type, const std::string& help) {
    cli.add_option(name, text[name], help)->type_name(type);
  };
  cli.add_flag("--headless", o.headless, "Run without a window, at a fixed time step");
  value("--frames", "N", "Run this many frames, then exit (" + WholeRange<int>() + ")");
  value("--days", "N",
        "End the run after this many finished working days (" + WholeRange<int>(1) +
            "); --frames still caps it");
  value("--seed", "N", "Seed of the game's random source (" + WholeRange<std::uint64_t>() + ")");
  value("--data-dir", "DIR", "Folder for saves, settings and analytics");
  value("--assets", "DIR", "Folder with the game content");
  value("--input", "FILE", "Joystick timeline file (lines: time x y)");
  cli.add_flag("--autopilot", o.autopilot, "Let the player bot steer the officer (not with --input)");
  value("--record", "FILE", "Record the joystick to this timeline file");
  value("--report", "FILE", "Write a JSON report of the run to this file");
  value("--screenshot", "FILE", "Write the last frame as PNG to this file, then exit");
  value("--screen", "WxH", "Headless screen size, " + SizeRange() + " (default 1080x1920)");
  value("--window", "WxH", "Window size, " + SizeRange() + " (default 540x960)");
  cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen");
  cli.add_flag("--no-analytics", o.noAnalytics, "Do not write analytics events");
  cli.add_flag("--verbose,-v", o.verbose, "Show the game's debug log");
  cli.add_flag("--validate", o.validate,
               "Load every content file and start the first scene for one frame, report problems and exit");
  cli.add_flag("--bake-navmesh", o.bakeNavMesh,
               "Bake the first scene's navigation mesh into the content folder (Nav/Game.navbake) and exit");
  value("--frame-time", "SECONDS", "Headless: " + SecondsRange() + " per frame (default 1/60)");
  cli.add_flag("--has-window", o.hasWindow, "Exit 0 if this build can open a window here");
  // No variable is bound here; TakeAll keeps the value of each --set, and the loop over results()
  // below reads them.
  CLI::Option* set =
      cli.add_option("--set",
                     "Set a field of a data asset for this run, e.g. Configs/GameConfig._timeArrest=1.0 "
                     "(the asset's path under the content folder, then the field; repeatable)")
          ->type_name("ASSET.FIELD=VALUE")
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  try {
    cli.parse(argc, argv);
    if (const std::vector<std::string> extra = cli.remaining(); !extra.empty()) {
      // A lone "-" counts as an argument, not an option. Only the first leftover is named, to keep
      // the error to one line.
      const bool option = extra[0].size() > 1 && extra[0][0] == '-';
      throw OptionError(std::string(option ? "unknown option " : "unexpected argument ") +
                        engine::log::Quote(extra[0]) + " (see --help)");
    }
    // Each option has an entry in text whether or not it was used, so the count, not an empty
    // string, tells whether it was given. Options that were not given keep their defaults.
    auto given = [&](const char* name) -> const std::string* {
      return cli.count(name) > 0 ? &text.at(name) : nullptr;
    };
    if (auto* t = given("--frames")) o.frames = ReadWhole<int>("--frames", *t);
    // The lower limit of 1 refuses "--days 0", because 0 in Options means that no day count was
    // set.
    if (auto* t = given("--days")) o.days = ReadWhole<int>("--days", *t, 1);
    if (auto* t = given("--seed")) o.seed = ReadWhole<std::uint64_t>("--seed", *t);
    if (auto* t = given("--frame-time")) o.frameTime = ReadFrameTime("--frame-time", *t);
    if (auto* t = given("--screen")) ReadSize("--screen", *t, o.screenWidth, o.screenHeight);
    if (auto* t = given("--window")) ReadSize("--window", *t, o.windowWidth, o.windowHeight);
    if (auto* t = given("--data-dir")) o.dataDir = ReadPath("--data-dir", *t, "folder");
    if (auto* t = given("--assets")) {
      o.assetsDir = ReadPath("--assets", *t, "folder");
      std::error_code ec;
      // With an error_code the test returns false instead of throwing, so a folder that cannot be
      // examined is reported in the same way as a missing one.
      if (!std::filesystem::is_directory(*o.assetsDir, ec))
        throw OptionError("--assets: no such folder " + engine::log::Quote(*t, 200));
    }
    // One hand on the stick: a timeline and the bot would fight over it.
    if (o.autopilot && cli.count("--input") > 0)
      throw OptionError("--autopilot and --input both steer the officer; give one of them");
    if (auto* t = given("--input")) {
      o.input = ReadPath("--input", *t, "file");
      std::error_code ec;
      // Only existence is tested here; the timeline itself is loaded in CreateEngine.
      if (!std::filesystem::exists(*o.input, ec))
        throw OptionError("--input: no such file " + engine::log::Quote(*t, 200));
    }
    // These three are outputs, so the files need not exist yet and only an empty name is refused.
    if (auto* t = given("--record")) o.record = ReadPath("--record", *t, "file");
    if (auto* t = given("--report")) o.report = ReadPath("--report", *t, "file");
    if (auto* t = given("--screenshot")) o.screenshot = ReadPath("--screenshot", *t, "file");
    for (const std::string& s : set->results()) {
      try {
        o.overrides.push_back(engine::TuningOverride::Parse(s));
      } catch (const engine::ContentError& e) {
        // Neither handler below catches ContentError, so it is rethrown as an OptionError, with
        // the offending text in front.
        throw OptionError("--set " + engine::log::Quote(s, 200) + ": " + e.what());
      }
    }
  } catch (const CLI::ParseError& e) {
    // --help and --version also arrive as CLI11 exceptions, but with the success code; exit() then
    // prints their text and returns 0.
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return cli.exit(e, out, err);
    err << "patrol: " << Reword(e) << "\n";
    return 2;
  } catch (const OptionError& e) {
    err << "patrol: " << e.what() << "\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace patrol
