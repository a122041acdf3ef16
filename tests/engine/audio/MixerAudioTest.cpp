/*
 * Tests MixerAudio from content path to rendered samples, using small WAV files written to a
 * temporary root. The fixture makes a beep and a loop before each test, and Render pulls mixed
 * frames directly, with no audio device involved. Paths that cannot be loaded must end in silence
 * instead of an error.
 */
#include "engine/audio/MixerAudio.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WavBytes.h"

namespace {

namespace fs = std::filesystem;

class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests do not share files; clearing it first removes
    // what an interrupted run left.
    root_ = fs::path(::testing::TempDir()) /
            ("mixer_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Sounds");
    Write("Sounds/beep", {8000, 8000, 8000});
    Write("Sounds/loop", {100, 200});
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& path, const std::vector<std::int16_t>& samples) {
    WavBytes wav;
    // Matches the rate passed to MixerAudio in these tests, so samples come through without
    // resampling.
    wav.rate = 8000;
    wav.Samples16(samples);
    const auto bytes = wav.Build();
    // The temporary stream closes at the end of this statement, so the file is complete when Write
    // returns.
    std::ofstream(root_ / (path + ".wav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  static std::vector<std::int16_t> Render(engine::MixerAudio& a, int frames) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames));
    a.Render(out.data(), frames);
    return out;
  }

  fs::path root_;
};

TEST_F(MixerAudioTest, PlaysContentPathsFromTheSoundFilesUnderTheRoot) {
  engine::MixerAudio audio(root_, 8000);
  audio.PlayMusic("Sounds/loop", 1.0f);
  audio.Play("Sounds/beep", 0.5f);
  // Read from the mixer so the expected values hold for whatever master volume it starts with.
  const float master = audio.Mixer().MasterVolume();
  const auto out = Render(audio, 4);
  // The beep gives 8000 * 0.5 = 4000 and the loop adds 100.
  EXPECT_EQ(out[0], static_cast<std::int16_t>(std::lround((4000 + 100) * master)));
  // By the fourth frame the three-sample beep is over and the loop is at its second sample for the
  // second time.
  EXPECT_EQ(out[3], static_cast<std::int16_t>(std::lround(200 * master)));
}

TEST_F(MixerAudioTest, MutingSilencesAtOnceAndUnmutingBringsTheMusicBack) {
  engine::MixerAudio audio(root_, 8000);
  audio.PlayMusic("Sounds/loop", 1.0f);
  audio.SetMuted(true);
  audio.Play("Sounds/beep", 1.0f);
  EXPECT_TRUE(audio.Muted());
  EXPECT_EQ(Render(audio, 4), std::vector<std::int16_t>(4, 0));
  audio.SetMuted(false);
  EXPECT_NE(Render(audio, 2), std::vector<std::int16_t>(2, 0));
}

TEST_F(MixerAudioTest, ASoundThatIsMissingOrOutsideTheContentIsSilentAndTriedOnce) {
  engine::MixerAudio audio(root_, 8000);
  for (const char* path : {"Sounds/nothing", "../mixer_audio_escape", "/etc/passwd", ""}) {
    audio.Play(path, 1.0f);
    EXPECT_EQ(audio.Clip(path), nullptr) << path;
  }
  EXPECT_EQ(Render(audio, 3), std::vector<std::int16_t>(3, 0));
  // Once missing, the path is not read again even when the file appears later.
  Write("Sounds/nothing", {1000});
  EXPECT_EQ(audio.Clip("Sounds/nothing"), nullptr);
  EXPECT_NE(audio.Clip("Sounds/beep"), nullptr);
}

}  // namespace
