/*
 * Checks how timeline text is parsed, how a timeline is sampled and which files can be loaded.
 * Parse takes the text and a name to put in error messages, Load takes a path, and both report bad
 * input as a TimelineError. Stick keys and taps end up in separate lists. ValueAt answers for a
 * given time on a const timeline, while Sample moves the playback forward and Taps then hands out
 * the taps reached, so Sample has to be called first.
 */
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/TimelineError.h"
#include "engine/input/TimelineInput.h"

namespace {

using engine::TimelineInput;

TEST(Timeline, ReadsKeysSkippingCommentsAndBlankLines) {
  // The text mixes indentation, a tab, a carriage return, an exponent and a last line without a
  // newline, which must still count as the fourth key.
  const TimelineInput t = TimelineInput::Parse(
      "# a walk to the station\n"
      "\n"
      "0 0 0\n"
      "  0.5\t1 -0.25   # trailing comment\r\n"
      "1.5e0 -1 1\n"
      "2 0 0",
      "walk.txt");
  ASSERT_EQ(t.Keys().size(), 4u);
  EXPECT_EQ(t.Keys()[1].time, 0.5);
  EXPECT_EQ(t.Keys()[1].value, glm::vec2(1.0f, -0.25f));
  EXPECT_EQ(t.Keys()[2].value, glm::vec2(-1.0f, 1.0f));
  EXPECT_EQ(t.EndTime(), 2.0);
}

TEST(Timeline, TapsAreHandedOutOnceEachWhenTheSamplesReachTheirFrame) {
  // Two taps share the time 0.5 and must both come out, in the order of the file. The tap at 2 s
  // lies beyond the last key, which is allowed.
  TimelineInput t =
      TimelineInput::Parse("0 1 0\n0.5 tap 540 960\n0.5 tap 10 20.5\n1 0 0\n2 tap 1 1\n", "walk.txt");
  ASSERT_EQ(t.TapList().size(), 3u);
  EXPECT_EQ(t.Keys().size(), 2u);
  std::vector<glm::vec2> taps;
  t.Sample(0.25);
  t.Taps(taps);
  EXPECT_TRUE(taps.empty());
  t.Sample(0.5);
  t.Taps(taps);
  EXPECT_EQ(taps, (std::vector<glm::vec2>{{540.0f, 960.0f}, {10.0f, 20.5f}}));
  // Taps appends to the vector and does not clear it, so a size that stays at 2 means that nothing
  // was handed out again.
  t.Taps(taps);
  EXPECT_EQ(taps.size(), 2u) << "a tap is made once";
  // The stick runs from 1 at 0 s to 0 at 1 s, which gives 0.25 at 0.75 s. The taps at 0.5 s do not
  // split that ramp.
  EXPECT_EQ(t.ValueAt(0.75), glm::vec2(0.25f, 0.0f)) << "taps are no keys of the stick";
}

TEST(Timeline, BadLinesAreErrorsNamingFileAndLine) {
  struct Case {
    std::string text;
    std::string message;
  };
  // The number of words decides the form before they are read as numbers: three make a key, and
  // four with 'tap' in second place make a tap. So '1 tap 5' is a key with a bad x, while '1 tip 5
  // 5' is a wrong count.
  const std::vector<Case> cases = {
      {"0 0 0\nhello\n", "walk.txt:2: expected 'time x y' or 'time tap x y', got 1 value in 'hello'"},
      {"0 0\n", "walk.txt:1: expected 'time x y' or 'time tap x y', got 2 values in '0 0'"},
      {"# c\n\n0 0 0 0\n", "walk.txt:3: expected 'time x y' or 'time tap x y', got 4 values in '0 0 0 0'"},
      {"abc 0 0\n", "walk.txt:1: time 'abc' is not a finite number"},
      {"1 0.5x 0\n", "walk.txt:1: x '0.5x' is not a finite number"},
      {"1 0 nan\n", "walk.txt:1: y 'nan' is not a finite number"},
      {"inf 0 0\n", "walk.txt:1: time 'inf' is not a finite number"},
      {"-1 0 0\n", "walk.txt:1: time '-1' is negative"},
      {"0 1.5 0\n", "walk.txt:1: x and y must lie within -1..1, got '1.5' '0'"},
      {"2 0 0\n1 0 0\n", "walk.txt:2: time '1' comes before the previous key"},
      {"2 0 0\n1 tap 5 5\n", "walk.txt:2: time '1' comes before the previous key"},
      {"1 tap 5\n", "walk.txt:1: x 'tap' is not a finite number"},
      {"1 tap nan 5\n", "walk.txt:1: x 'nan' is not a finite number"},
      {"1 tip 5 5\n", "walk.txt:1: expected 'time x y' or 'time tap x y', got 4 values in '1 tip 5 5'"},
      // Too small or too large for the number's type is a range problem, not a spelling one.
      {"1e-400 0 0\n", "walk.txt:1: time '1e-400' is out of range"},
      {"1e400 0 0\n", "walk.txt:1: time '1e400' is out of range"},
      {"0 1e-50 0\n", "walk.txt:1: x '1e-50' is out of range"},
      // Hostile text comes back escaped and cut, never raw.
      {"0 0 \x1b[2J\n", R"(walk.txt:1: y '\x1b[2J' is not a finite number)"},
      {"\x1b]0;owned\x07\n",
       R"(walk.txt:1: expected 'time x y' or 'time tap x y', got 1 value in '\x1b]0;owned\x07')"},
      {"0 0 " + std::string(500, 'a') + "\n",
       "walk.txt:1: y '" + std::string(40, 'a') + "'... (500 bytes) is not a finite number"},
      {"0 2." + std::string(600, '0') + " 0\n",
       "walk.txt:1: x and y must lie within -1..1, got '2." + std::string(38, '0') + "'... (602 bytes) '0'"},
      {"0 0 0\n" + std::string(2000, ' ') + "1 0 0\n", "walk.txt:2: the line is longer than 1024 bytes"},
  };
  for (const Case& c : cases) {
    try {
      TimelineInput::Parse(c.text, "walk.txt");
      // Does not leave the loop, so the remaining cases still run after a failure.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const engine::TimelineError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(Timeline, AMissingFileIsAnErrorNamingIt) {
  try {
    TimelineInput::Load("/nonexistent/walk.txt");
    FAIL() << "expected an error";
  } catch (const engine::TimelineError& e) {
    // rfind from position 0 tests for a prefix; the system's reason may follow it.
    EXPECT_EQ(std::string(e.what()).rfind("/nonexistent/walk.txt: cannot open", 0), 0u) << e.what();
  }
}

// A scratch folder of its own for each test that needs real files.
class TimelineFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "patrol-timeline-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Turns the outcome into text that can be compared. A file that loads gives "(loaded)", which
  // matches none of the expected messages, so an unwanted success fails the test too.
  static std::string LoadError(const std::filesystem::path& file) {
    try {
      TimelineInput::Load(file);
    } catch (const engine::TimelineError& e) {
      return e.what();
    }
    return "(loaded)";
  }

  std::filesystem::path dir_;
};

TEST_F(TimelineFile, LoadRefusesFoldersFifosAndDevicesWithoutBlocking) {
  // A FIFO nobody writes to would block an open() forever; the load must refuse it instead.
  const std::filesystem::path fifo = dir_ / "walk.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::filesystem::path file;
    std::string message;
  };
  // Looking at the content would not be enough: /dev/zero never ends, and /dev/null would read as
  // an empty text, which Parse accepts.
  const std::vector<Case> cases = {
      {dir_, dir_.string() + ": not a regular file (a folder)"},
      {fifo, fifo.string() + ": not a regular file (a FIFO)"},
      {"/dev/zero", "/dev/zero: not a regular file (a device)"},
      {"/dev/null", "/dev/null: not a regular file (a device)"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadError(c.file), c.message);
}

TEST_F(TimelineFile, LoadRefusesAFileLargerThanTheLimitWithoutReadingIt) {
  const std::filesystem::path big = dir_ / "big.txt";
  {
    // One byte over the limit is the smallest size that must be refused.
    const int fd = ::open(big.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // Sparse: the size is real, the disk is not touched.
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(TimelineInput::kMaxFileBytes) + 1), 0);
    ::close(fd);
  }
  // The file holds nothing but zero bytes, which make no valid line, so a message about the size
  // shows that it is checked before the text is parsed.
  EXPECT_EQ(LoadError(big), big.string() + ": larger than the 16 MB a timeline file may hold");
}

TEST_F(TimelineFile, LoadReadsARegularFileThroughALink) {
  const std::filesystem::path file = dir_ / "walk.txt";
  const std::string text = "0 0 0\n1 1 0\n";
  {
    const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
  }
  // The link itself is not a regular file, so the loader has to judge the file it points to.
  std::filesystem::create_symlink(file, dir_ / "link.txt");
  const TimelineInput t = TimelineInput::Load(dir_ / "link.txt");
  ASSERT_EQ(t.Keys().size(), 2u);
  EXPECT_EQ(t.Keys()[1].value, glm::vec2(1.0f, 0.0f));
  // A file name with control bytes is named escaped.
  EXPECT_EQ(LoadError(dir_ / "no\x1bsuch"),
            dir_.string() + "/no\\x1bsuch: cannot open: No such file or directory");
}

TEST(Timeline, MovesLinearlyBetweenKeysAndHoldsAfterTheLast) {
  const TimelineInput t = TimelineInput::Parse("1 0 0\n2 1 -1\n4 0 1\n", "t");
  struct Case {
    double time;
    glm::vec2 value;
  };
  // Before the first key its value applies, and after the last key the last value stays. At 3.0 s,
  // halfway between (1, -1) at 2 s and (0, 1) at 4 s, the result is (0.5, 0).
  const Case cases[] = {
      {0.0, {0.0f, 0.0f}},  {0.99, {0.0f, 0.0f}}, {1.0, {0.0f, 0.0f}}, {1.25, {0.25f, -0.25f}},
      {2.0, {1.0f, -1.0f}}, {3.0, {0.5f, 0.0f}},  {4.0, {0.0f, 1.0f}}, {100.0, {0.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    const glm::vec2 v = t.ValueAt(c.time);
    EXPECT_NEAR(v.x, c.value.x, 1e-6f) << "t=" << c.time;
    EXPECT_NEAR(v.y, c.value.y, 1e-6f) << "t=" << c.time;
  }
}

TEST(Timeline, KeysAtTheSameTimeMakeAJump) {
  // Equal times pass the order check, which refuses only earlier ones. The later line wins from
  // that moment on, so x stays 0 just before 1 s and is 1 at 1 s, with no ramp between.
  TimelineInput t = TimelineInput::Parse("0 0 0\n1 0 0\n1 1 0\n", "t");
  EXPECT_EQ(t.ValueAt(0.999).x, 0.0f);
  EXPECT_EQ(t.ValueAt(1.0).x, 1.0f);
}

TEST(Timeline, SamplesAreClampedAndPressedWhileDeflected) {
  // (1, 1) is valid on each axis but has length 1.414, so Sample scales it to about 0.7071 on
  // both. ValueAt does not clamp: the test above gets (1, -1) back whole.
  TimelineInput t = TimelineInput::Parse("0 1 1\n1 0 0\n", "t");
  const auto first = t.Sample(0.0);
  EXPECT_TRUE(first.pressed);
  EXPECT_NEAR(first.direction.x, 0.70710677f, 1e-6f);
  EXPECT_FALSE(t.Sample(1.0).pressed);
}

TEST(Timeline, AnEmptyTimelineLeavesTheStickAtRest) {
  // Text without keys is valid, so sampling has to cope with an empty list.
  TimelineInput t = TimelineInput::Parse("# nothing\n", "t");
  EXPECT_TRUE(t.Keys().empty());
  EXPECT_FALSE(t.Sample(3.0).pressed);
}

}  // namespace
