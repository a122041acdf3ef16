/*
 * Writes log lines at different levels and checks which ones arrive and with what text. A Capture
 * collects lines while it exists, so a test creates it before it logs. Two settings filter the
 * lines: the lowest level let through, and a separate switch that Debug and Trace also need. Both
 * are shared by the whole process, so the fixture saves them before each test and restores them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"

namespace {

using engine::log::Capture;
using engine::log::Level;
using engine::log::LogLine;

// The log is process-wide; every test leaves it as it found it.
class Log : public ::testing::Test {
 protected:
  void SetUp() override {
    level_ = engine::log::GetLevel();
    debug_ = engine::log::IsDebugEnabled();
  }
  void TearDown() override {
    engine::log::SetLevel(level_);
    engine::log::SetDebugEnabled(debug_);
  }

 private:
  Level level_ = Level::Trace;
  bool debug_ = false;
};

// Reads the switch without setting it first, so it depends on the other tests restoring it in
// TearDown.
TEST_F(Log, DebugLinesAreOnByDefaultOnlyInDebugBuilds) {
#ifdef NDEBUG
  EXPECT_FALSE(engine::log::IsDebugEnabled());
#else
  EXPECT_TRUE(engine::log::IsDebugEnabled());
#endif
}

TEST_F(Log, RecordsEachLevelWithItsFormattedText) {
  engine::log::SetDebugEnabled(true);
  Capture capture;
  engine::log::Trace("step {}", 1);
  engine::log::Debug("nav agents: {}", 12);
  engine::log::Info("day {} ended with {} coins", 3, 250);
  // 41.25 is exact in binary and lies halfway between two results, so it rounds to the even digit:
  // 41.2, not 41.3.
  engine::log::Warn("slow frame: {:.1f} ms", 41.25);
  engine::log::Error("Found duplicate id {} in {}", 7, "Level Main");
  const std::vector<LogLine> expected{{Level::Trace, "step 1"},
                                      {Level::Debug, "nav agents: 12"},
                                      {Level::Info, "day 3 ended with 250 coins"},
                                      {Level::Warn, "slow frame: 41.2 ms"},
                                      {Level::Error, "Found duplicate id 7 in Level Main"}};
  EXPECT_EQ(capture.Lines(), expected);
  EXPECT_TRUE(capture.Contains(Level::Error, "Found duplicate id 7 in Level Main"));
  EXPECT_FALSE(capture.Contains(Level::Warn, "Found duplicate id 7 in Level Main"));
  // The text must match as a whole; the beginning of a line is not enough.
  EXPECT_FALSE(capture.Contains(Level::Error, "Found duplicate id 7"));
}

TEST_F(Log, PlainStringsAreWrittenVerbatim) {
  Capture capture;
  // Without arguments the text is not treated as a format, so braces in names that come from
  // content can neither fail nor vanish.
  const std::string fromContent = "name with {braces} and {}";
  engine::log::Info(fromContent);
  engine::log::Warn("literal {}");
  EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{Level::Info, fromContent}, {Level::Warn, "literal {}"}}));
}

TEST_F(Log, DebugAndTraceAreSilentUnlessEnabled) {
  Capture capture;
  engine::log::SetDebugEnabled(false);
  engine::log::Debug("hidden {}", 1);
  engine::log::Trace("hidden");
  engine::log::Info("shown");
  // The switch acts on lines as they are written: the two dropped earlier do not come back.
  engine::log::SetDebugEnabled(true);
  engine::log::Debug("verbose {}", 2);
  EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{Level::Info, "shown"}, {Level::Debug, "verbose 2"}}));
}

TEST_F(Log, LinesBelowTheLevelAreDropped) {
  // Debug lines are switched on so that the level alone is what drops the one below.
  engine::log::SetDebugEnabled(true);
  engine::log::SetLevel(Level::Warn);
  Capture capture;
  engine::log::Debug("no");
  engine::log::Info("no {}", 1);
  engine::log::Warn("yes");
  engine::log::Error("yes {}", 2);
  EXPECT_FALSE(engine::log::ShouldLog(Level::Info));
  EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{Level::Warn, "yes"}, {Level::Error, "yes 2"}}));
}

TEST_F(Log, ACaptureSeesOnlyLinesWrittenWhileItIsAlive) {
  Capture outer;
  engine::log::Info("before");
  {
    // Captures can be nested: both receive "during", and the end of the inner one must not cut off
    // the outer one.
    Capture inner;
    engine::log::Info("during");
    EXPECT_EQ(inner.Lines(), (std::vector<LogLine>{{Level::Info, "during"}}));
  }
  engine::log::Info("after");
  EXPECT_EQ(outer.Lines(),
            (std::vector<LogLine>{{Level::Info, "before"}, {Level::Info, "during"}, {Level::Info, "after"}}));
  outer.Clear();
  EXPECT_TRUE(outer.Lines().empty());
}

TEST_F(Log, WritesShortLinesToStandardError) {
  ::testing::internal::CaptureStderr();
  engine::log::Warn("siren stuck on {}", "car 4");
  std::string out = ::testing::internal::GetCapturedStderr();
  // The console sink colours the level name when started on a terminal.
  out = std::regex_replace(out, std::regex("\x1b\\[[0-9;]*m"), "");
  // The line holds only the level name, the text and a newline, with no time in front.
  EXPECT_EQ(out, "[warning] siren stuck on car 4\n");
}

}  // namespace
