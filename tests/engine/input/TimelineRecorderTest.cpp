/*
 * Writes joystick recordings to disk and checks them by loading them back as timelines. Record
 * takes the stick value of each frame in order of time, RecordTap adds a tap at a frame's time,
 * and Close finishes the file before it is read.
 */
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/TimelineInput.h"
#include "engine/input/TimelineRecorder.h"

namespace {

namespace fs = std::filesystem;
using engine::TimelineRecorder;

class RecordingFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable string, which afterwards
    // holds the name of the new folder.
    std::string pattern = (fs::temp_directory_path() / "patrol-record-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override {
    // With an error code remove_all reports failure without throwing, so a failed cleanup does not
    // fail the test.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path root;
};

TEST_F(RecordingFile, ReplaysAsTheJoystickOfEveryRecordedFrame) {
  const fs::path file = root / "walk.txt";
  // A timeline moves linearly between keys, so the recorder must also keep the end of a hold. With
  // keys only at 0 s and 1 s, the frame at 0.5 s would replay as (0.5, 0) instead of (0, 0).
  const glm::vec2 frames[] = {{0.0f, 0.0f}, {0.0f, 0.0f},   {1.0f, 0.0f},
                              {1.0f, 0.0f}, {0.25f, -0.5f}, {0.0f, 0.0f}};
  TimelineRecorder recorder(file);
  for (int i = 0; i < 6; ++i) recorder.Record(i * 0.5, frames[i]);
  recorder.Close();

  const engine::TimelineInput replay = engine::TimelineInput::Load(file);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(replay.ValueAt(i * 0.5), frames[i]) << "frame " << i;
}

TEST_F(RecordingFile, TapsAreWrittenAmongTheKeysInTheFrameTheyCameIn) {
  const fs::path file = root / "taps.txt";
  TimelineRecorder recorder(file);
  recorder.Record(0.0, {0.0f, 0.0f});
  recorder.Record(0.5, {0.0f, 0.0f});
  recorder.RecordTap(0.5, {270.0f, 180.25f});
  recorder.Record(1.0, {1.0f, 0.0f});
  recorder.Close();
  const engine::TimelineInput replay = engine::TimelineInput::Load(file);
  ASSERT_EQ(replay.TapList().size(), 1u);
  EXPECT_EQ(replay.TapList()[0].time, 0.5);
  EXPECT_EQ(replay.TapList()[0].at, glm::vec2(270.0f, 180.25f));
  EXPECT_EQ(replay.ValueAt(0.5), glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(replay.ValueAt(1.0), glm::vec2(1.0f, 0.0f));
  EXPECT_EQ(TimelineRecorder::FormatTap(0.5, {270.0f, 180.25f}), "0.5 tap 270 180.25");
}

TEST_F(RecordingFile, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
  // A full disk, a folder that is not there, a folder where the file should be.
  for (const fs::path& path : {fs::path("/dev/full"), root / "missing" / "walk.txt", root}) {
    // /dev/full can be opened but refuses the data, so the error may come as late as Close. That
    // is why the whole sequence stands inside the try.
    try {
      TimelineRecorder recorder(path);
      recorder.Record(0.0, {1.0f, 0.0f});
      recorder.Record(0.5, {0.0f, 0.0f});
      recorder.Close();
      ADD_FAILURE() << "recorded into " << path;
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(path.string()));
    }
  }
}

}  // namespace
