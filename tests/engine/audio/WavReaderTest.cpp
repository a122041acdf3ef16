/*
 * Checks how WAV bytes become mono 16-bit clips at the mixer's rate, and how unusable files are
 * refused. Most inputs come from WavBytes, which builds a good file unless one of its fields is
 * changed, and go straight to ParseWav. The last test reads the sounds in the source tree through
 * ReadWav.
 */
#include "engine/audio/WavReader.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WavBytes.h"

namespace {

TEST(WavReader, ReadsSixteenBitMonoAtTheMixerRateSampleForSample) {
  const std::vector<std::int16_t> samples{0, 1000, -1000, 32767, -32767, 5};
  // WavBytes defaults to 22050 Hz, the same as the requested rate, so the samples must come back
  // unchanged.
  const auto clip = engine::ParseWav(WavBytes().Samples16(samples).Build(), 22050, "beep.wav");
  EXPECT_EQ(clip.sampleRate, 22050);
  EXPECT_EQ(clip.samples, samples);
  EXPECT_EQ(clip.name, "beep.wav");
}

TEST(WavReader, AveragesStereoAndCentresEightBitSamples) {
  WavBytes stereo;
  stereo.channels = 2;
  stereo.Samples16({1000, 3000, -2000, 0});
  // Stereo samples are interleaved, so the pairs are (1000, 3000) and (-2000, 0), with means 2000
  // and -1000.
  EXPECT_EQ(engine::ParseWav(stereo.Build(), 22050, "s").samples, (std::vector<std::int16_t>{2000, -1000}));

  WavBytes eight;
  eight.bits = 8;
  // Eight-bit WAV samples are unsigned with silence at 128, so 128 becomes 0 and 0 becomes -32768.
  // For 255 only a lower bound is checked, which leaves the exact scaling open.
  eight.data = {128, 255, 0};
  const auto clip = engine::ParseWav(eight.Build(), 22050, "e");
  ASSERT_EQ(clip.samples.size(), 3u);
  EXPECT_EQ(clip.samples[0], 0);
  EXPECT_GT(clip.samples[1], 32000);
  EXPECT_EQ(clip.samples[2], -32768);
}

TEST(WavReader, ResamplesOtherRatesToTheMixerRate) {
  WavBytes wav;
  wav.Samples16({0, 10000, 20000, 10000});
  const auto doubled = engine::ParseWav(wav.Build(), 44100, "r");
  EXPECT_EQ(doubled.sampleRate, 44100);
  // Every second sample is the original, the ones between lie halfway.
  EXPECT_EQ(doubled.samples, (std::vector<std::int16_t>{0, 5000, 10000, 15000, 20000, 15000, 10000, 10000}));
}

TEST(WavReader, RefusesFilesItCannotPlayNamingTheFileAndTheReason) {
  // Each bend spoils one property of an otherwise good file, so the error can be traced to that
  // property; message is a part of the expected text.
  struct Case {
    const char* why;
    std::function<void(WavBytes&)> bend;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"compressed", [](WavBytes& w) { w.format = 3; }, "not uncompressed PCM"},
      {"surround", [](WavBytes& w) { w.channels = 6; }, "6 channels"},
      {"24-bit", [](WavBytes& w) { w.bits = 24; }, "24-bit samples"},
      {"absurd rate", [](WavBytes& w) { w.rate = 1000000; }, "a rate of 1000000 Hz"},
      {"wrong block size", [](WavBytes& w) { w.blockAlignDelta = 3; }, "block size"},
      {"no format", [](WavBytes& w) { w.withFormat = false; }, "no format chunk"},
      {"no data", [](WavBytes& w) { w.withData = false; }, "no data chunk"},
      {"data past the end", [](WavBytes& w) { w.dataSizeDelta = 1 << 30; }, "runs past the end"},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so one bend does not reach the next.
    WavBytes wav;
    wav.Samples16({1, 2, 3, 4});
    c.bend(wav);
    try {
      engine::ParseWav(wav.Build(), 22050, "bad.wav");
      ADD_FAILURE() << c.why << ": accepted";
    } catch (const engine::WavError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("bad.wav: "), std::string::npos) << c.why << ": " << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << c.why << ": " << what;
    }
  }
  // Twelve bytes are as long as a RIFF header with its WAVE tag, but neither tag is there.
  const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'};
  EXPECT_THROW(engine::ParseWav(text, 22050, "t"), engine::WavError);
  EXPECT_THROW(engine::ReadWav("/nonexistent/sound.wav", 22050), engine::WavError);
}

TEST(WavReader, DecodesEveryShippedSoundAsAShortClip) {
  // The path comes from the build, so the source tree must be present when the test runs.
  const std::filesystem::path dir = std::filesystem::path(PATROL_SOURCE_DIR) / "assets" / "Sounds";
  int count = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().extension() != ".wav") continue;
    const auto clip = engine::ReadWav(e.path(), 44100);
    EXPECT_GT(clip.Seconds(), 0.1f) << e.path();
    EXPECT_LT(clip.Seconds(), 20.0f) << e.path();
    ++count;
  }
  // Without this count the loop would pass on a directory with no sounds in it.
  EXPECT_GE(count, 9) << "the effects and the music loop";
}

}  // namespace
