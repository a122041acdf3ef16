// The command line as a user types it: what it accepts, and one clear line with exit 2 for
// anything it does not.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/camera/Screen.h"

namespace {

// What one parse leaves behind: the exit code, empty when the program should go on and run, the
// text for each output stream, and the options as filled in.
struct Parsed {
  std::optional<int> code;
  std::string out;
  std::string err;
  patrol::Options options;
};

// Builds an argument list as main receives it, with the program name first and a null at the end.
// For {"--frames", "0"} the count passed is 3, while argv holds 4 entries.
Parsed Parse(const std::vector<std::string>& given) {
  std::vector<std::string> args{"patrol"};
  for (const std::string& a : given) args.push_back(a);
  // The pointers are taken only once args is complete: a later push_back could move the strings
  // and leave them dangling.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Parsed p;
  std::ostringstream out;
  std::ostringstream err;
  p.code = patrol::ParseOptions(static_cast<int>(args.size()), argv.data(), p.options, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

// Taken from the engine's constant, so the expected messages follow the limit when it changes.
const std::string kMaxSide = std::to_string(engine::Screen::kMaxSide);

// Compares the whole error text, so a change to the parser's wording must be made here as well.
// Nothing may appear on standard output.
TEST(Options, BadOptionsExitTwoWithOneLineNamingTheOptionAndWhatItAccepts) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The upper bound is the largest 32-bit signed int; the table tries 2147483648, one past it, for
  // both --frames and --days.
  const std::string frames = "--frames: expected a whole number from 0 to 2147483647, got ";
  const std::string days = "--days: expected a whole number from 1 to 2147483647, got ";
  // The upper bound is the largest 64-bit unsigned number, and again the table tries the value one
  // past it.
  const std::string seed = "--seed: expected a whole number from 0 to 18446744073709551615, got ";
  const std::string frameTime = "--frame-time: expected seconds from 0.001 to 0.25, got ";
  const std::string screen =
      "--screen: expected WIDTHxHEIGHT in pixels, each side 1 to " + kMaxSide + ", got ";
  const std::string window =
      "--window: expected WIDTHxHEIGHT in pixels, each side 1 to " + kMaxSide + ", got ";
  // Each message is what follows "patrol: ". The same text can fail for different reasons: "0x10"
  // is refused as a seed because hexadecimal is not read, and as a screen because its width is 0.
  // The value "1e-400" is too small for a double. An escape character must be printed as the four
  // visible characters \x1b, so that the message cannot send a control sequence to the terminal.
  const std::vector<Case> cases = {
      {{"--frames", "-3"}, frames + "'-3'"},
      {{"--frames", "abc"}, frames + "'abc'"},
      {{"--frames", "1.5"}, frames + "'1.5'"},
      {{"--frames", "2147483648"}, frames + "'2147483648'"},
      {{"--frames", ""}, frames + "''"},
      // A run of no days would end before it began.
      {{"--days", "0"}, days + "'0'"},
      {{"--days", "-1"}, days + "'-1'"},
      {{"--days", "2.5"}, days + "'2.5'"},
      {{"--days", "2147483648"}, days + "'2147483648'"},
      {{"--seed", "-1"}, seed + "'-1'"},
      {{"--seed", "18446744073709551616"}, seed + "'18446744073709551616'"},
      {{"--seed", "+5"}, seed + "'+5'"},
      {{"--seed", "0x10"}, seed + "'0x10'"},
      {{"--frame-time", "nan"}, frameTime + "'nan'"},
      {{"--frame-time", "inf"}, frameTime + "'inf'"},
      {{"--frame-time", "1"}, frameTime + "'1'"},
      {{"--frame-time", "0"}, frameTime + "'0'"},
      {{"--frame-time", "1e-400"}, frameTime + "'1e-400'"},
      {{"--frame-time", "0.01s"}, frameTime + "'0.01s'"},
      {{"--screen", "12by9"}, screen + "'12by9'"},
      {{"--screen", "0x10"}, screen + "'0x10'"},
      {{"--screen", std::to_string(engine::Screen::kMaxSide + 1) + "x10"},
       screen + "'" + std::to_string(engine::Screen::kMaxSide + 1) + "x10'"},
      {{"--screen", "\x1b[2J"}, screen + R"('\x1b[2J')"},
      {{"--window", "540x0"}, window + "'540x0'"},
      {{"--data-dir", ""}, "--data-dir: the folder name is empty"},
      {{"--assets", ""}, "--assets: the folder name is empty"},
      {{"--assets", "/nonexistent/content"}, "--assets: no such folder '/nonexistent/content'"},
      {{"--input", ""}, "--input: the file name is empty"},
      {{"--input", "/nonexistent/walk.txt"}, "--input: no such file '/nonexistent/walk.txt'"},
      {{"--record", ""}, "--record: the file name is empty"},
      {{"--report", ""}, "--report: the file name is empty"},
      {{"--screenshot", ""}, "--screenshot: the file name is empty"},
      {{"--bogus"}, "unknown option '--bogus' (see --help)"},
      {{"--headless", "extra"}, "unexpected argument 'extra' (see --help)"},
      {{"--frames"}, "--frames needs a value"},
      // A value is the next argument, whatever it looks like (as getopt does).
      {{"--seed", "--headless"}, seed + "'--headless'"},
      {{"--frames", "1", "--frames", "2"}, "--frames is given 2 times; give it once"},
      {{"--headless=banana"}, "--headless takes no value"},
      // Either the bot or a timeline steers, never both, in whichever order they are given.
      {{"--autopilot", "--input", "walk.txt"},
       "--autopilot and --input both steer the officer; give one of them"},
      {{"--input", "walk.txt", "--autopilot"},
       "--autopilot and --input both steer the officer; give one of them"},
      {{"--set", "Configs/GameConfig._timeArrest"},
       "--set 'Configs/GameConfig._timeArrest': expected ASSET.FIELD=VALUE, e.g. "
       "Configs/GameConfig._timeArrest=1.0"},
      {{"--set", "GameConfig=1"},
       "--set 'GameConfig=1': expected ASSET.FIELD=VALUE, e.g. Configs/GameConfig._timeArrest=1.0"},
      {{"--set"}, "--set needs a value"},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.args);
    // A label of the first two arguments at most, to tell which case failed.
    const std::string shown = c.args.empty() ? "" : c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
    EXPECT_EQ(p.code, std::optional<int>(2)) << shown;
    EXPECT_EQ(p.err, "patrol: " + c.message + "\n") << shown;
    EXPECT_EQ(p.out, "") << shown;
  }
}

// The counterpart of the test above: the end values themselves must be accepted, where the values
// just outside were refused.
TEST(Options, NumbersAndSizesAreAcceptedAcrossTheWholeRangeTheHelpNames) {
  struct Case {
    std::vector<std::string> args;
    // The checks are lambdas without captures, so they convert to plain function pointers; a
    // lambda that captured a local would not compile here.
    bool (*holds)(const patrol::Options&);
  };
  // Besides the bounds, the table fixes some side rules: "--frames=30" works like two separate
  // arguments, --days leaves frames at -1, and a switch without a value may be repeated, although
  // --frames may not. The frame times are compared exactly, so the parser must arrive at the same
  // float as the literal.
  const std::vector<Case> cases = {
      {{"--frames", "0"}, [](const patrol::Options& o) { return o.frames == 0; }},
      {{"--frames", "2147483647"}, [](const patrol::Options& o) { return o.frames == 2147483647; }},
      {{"--frames=30"}, [](const patrol::Options& o) { return o.frames == 30; }},
      {{"--days", "1"}, [](const patrol::Options& o) { return o.days == 1 && o.frames == -1; }},
      {{"--days", "2147483647"}, [](const patrol::Options& o) { return o.days == 2147483647; }},
      {{"--seed", "0"}, [](const patrol::Options& o) { return o.seed == 0u; }},
      {{"--seed", "18446744073709551615"},
       [](const patrol::Options& o) { return o.seed == 18446744073709551615u; }},
      {{"--frame-time", "0.001"}, [](const patrol::Options& o) { return o.frameTime == 0.001f; }},
      {{"--frame-time", "0.25"}, [](const patrol::Options& o) { return o.frameTime == 0.25f; }},
      {{"--screen", "1x1"},
       [](const patrol::Options& o) { return o.screenWidth == 1 && o.screenHeight == 1; }},
      {{"--screen", kMaxSide + "x" + kMaxSide},
       [](const patrol::Options& o) {
         return o.screenWidth == engine::Screen::kMaxSide && o.screenHeight == engine::Screen::kMaxSide;
       }},
      {{"--window", "1x" + kMaxSide},
       [](const patrol::Options& o) {
         return o.windowWidth == 1 && o.windowHeight == engine::Screen::kMaxSide;
       }},
      {{"--data-dir", "."}, [](const patrol::Options& o) { return o.dataDir == std::filesystem::path("."); }},
      {{"--headless", "--headless"}, [](const patrol::Options& o) { return o.headless; }},
      {{"--autopilot"}, [](const patrol::Options& o) { return o.autopilot && !o.input; }},
      // Repeatable, kept in order; the value may hold '=' and spaces.
      {{"--set", "Configs/GameConfig._timeArrest=1.0", "--set=Configs/Weapons/Bat.name=a = b"},
       [](const patrol::Options& o) {
         // The value begins after the first '=', so "name=a = b" gives the field "name" and the
         // value "a = b". The dot in "1.0" belongs to the value and does not split the asset from
         // the field.
         return o.overrides.size() == 2 && o.overrides[0].asset == "Configs/GameConfig" &&
                o.overrides[0].field == "_timeArrest" && o.overrides[0].value == "1.0" &&
                o.overrides[1].asset == "Configs/Weapons/Bat" && o.overrides[1].field == "name" &&
                o.overrides[1].value == "a = b";
       }},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.args);
    // An empty code means the parser wants the program to run; on a failure the parser's own error
    // text is shown.
    EXPECT_EQ(p.code, std::nullopt) << c.args[0] << ": " << p.err;
    EXPECT_TRUE(c.holds(p.options)) << c.args[0] << (c.args.size() > 1 ? " " + c.args[1] : "");
  }
}

// Asking for help is a success: the code is 0 and the text goes to standard output, leaving the
// error stream empty.
TEST(Options, HelpStatesTheRangesTheParserAccepts) {
  const Parsed p = Parse({"--help"});
  EXPECT_EQ(p.code, std::optional<int>(0));
  EXPECT_EQ(p.err, "");
  // The numbers repeat those in the error messages tested above, so help and parser cannot drift
  // apart unnoticed. The defaults tell --screen and --window apart, as their ranges read the same.
  for (const std::string& said : {std::string("0 to 2147483647"), std::string("1 to 2147483647"),
                                  std::string("0 to 18446744073709551615"), std::string("0.001 to 0.25"),
                                  "each side 1 to " + kMaxSide + " (default 1080x1920)",
                                  "each side 1 to " + kMaxSide + " (default 540x960)"})
    EXPECT_NE(p.out.find(said), std::string::npos) << said << "\n" << p.out;
}

TEST(Options, VersionExitsZeroOnStandardOutput) {
  const Parsed p = Parse({"--version"});
  EXPECT_EQ(p.code, std::optional<int>(0));
  // With a start position of 0, rfind can match only at the very beginning, so this checks the
  // prefix and leaves the version itself open.
  EXPECT_EQ(p.out.rfind("patrol ", 0), 0u) << p.out;
  EXPECT_EQ(p.err, "");
}

}  // namespace
