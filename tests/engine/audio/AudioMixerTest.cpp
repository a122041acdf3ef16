/*
 * Feeds tiny hand-made clips to AudioMixer and compares the mixed samples number by number.
 * Effects and music go in through Play and PlayMusic, and each call to Mix moves playback on, so
 * the expected values depend on the order of calls. The later tests cover muting and the limits on
 * copies and voices.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The rate of 100 equals the one given to each mixer here, so one clip sample is one output frame.
std::shared_ptr<const engine::AudioClip> Clip(std::vector<std::int16_t> samples) {
  auto c = std::make_shared<engine::AudioClip>();
  c->sampleRate = 100;
  c->samples = std::move(samples);
  return c;
}

std::vector<std::int16_t> Mix(engine::AudioMixer& m, int frames) {
  // Starts full of 123 so that a frame Mix failed to write would stand out from silence.
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames), 123);
  m.Mix(out.data(), frames);
  return out;
}

using Samples = std::vector<std::int16_t>;

TEST(AudioMixer, IsSilentWithNothingPlaying) {
  engine::AudioMixer m(100);
  EXPECT_EQ(Mix(m, 4), Samples(4, 0));
}

TEST(AudioMixer, PlaysAnEffectOnceAtItsVolumeAndTheMasterVolume) {
  engine::AudioMixer m(100);
  m.SetMasterVolume(0.5f);
  m.Play(Clip({1000, 2000, -4000}), 0.5f);
  EXPECT_EQ(m.PlayingEffects(), 1);
  // Both volumes multiply: 1000 * 0.5 * 0.5 = 250. The frames past the clip's end are zero.
  EXPECT_EQ(Mix(m, 5), (Samples{250, 500, -1000, 0, 0}));
  EXPECT_EQ(m.PlayingEffects(), 0);
  EXPECT_EQ(Mix(m, 2), Samples(2, 0));
}

TEST(AudioMixer, SumsEffectsAndClipsOnlyTheSum) {
  engine::AudioMixer m(100);
  m.SetMasterVolume(1.0f);
  m.Play(Clip({30000, 10000, -30000}), 1.0f);
  m.Play(Clip({30000, -5000, -30000}), 1.0f);
  // The sums are 60000, 5000 and -60000, and the outer two are held at the 16-bit limits.
  EXPECT_EQ(Mix(m, 3), (Samples{32767, 5000, -32768}));
}

TEST(AudioMixer, LoopsTheMusicAndKeepsItsPlaceWhenAskedForItAgain) {
  engine::AudioMixer m(100);
  m.SetMasterVolume(1.0f);
  const auto loop = Clip({1, 2, 3});
  m.PlayMusic(loop, 1.0f);
  // Four frames of a three-sample loop leave the position at the second sample, which is why the
  // next mix begins with 2.
  EXPECT_EQ(Mix(m, 4), (Samples{1, 2, 3, 1}));
  m.PlayMusic(loop, 1.0f);  // the next day asks again: no restart
  EXPECT_EQ(Mix(m, 3), (Samples{2, 3, 1}));
  m.PlayMusic(Clip({7}), 1.0f);
  EXPECT_EQ(Mix(m, 2), (Samples{7, 7}));
  m.StopMusic();
  EXPECT_EQ(Mix(m, 2), (Samples{0, 0}));
}

TEST(AudioMixer, MutedIsSilentDropsEffectsAndResumesTheMusicWhereItStopped) {
  engine::AudioMixer m(100);
  m.SetMasterVolume(1.0f);
  m.PlayMusic(Clip({10, 20, 30, 40}), 1.0f);
  EXPECT_EQ(Mix(m, 1), (Samples{10}));
  m.SetMuted(true);
  m.Play(Clip({500, 500}), 1.0f);
  EXPECT_EQ(m.PlayingEffects(), 0);
  EXPECT_EQ(Mix(m, 3), (Samples{0, 0, 0}));
  m.SetMuted(false);
  // The three muted frames did not move the music on, so it continues with 20 straight after the
  // 10 heard before.
  EXPECT_EQ(Mix(m, 2), (Samples{20, 30}));
}

TEST(AudioMixer, ABurstOfOneEffectKeepsOnlyTheNewestCopies) {
  engine::AudioMixer m(100);
  m.SetMasterVolume(1.0f);
  const auto coin = Clip({100, 100, 100, 100});
  for (int i = 0; i < 5; ++i) m.Play(coin, 1.0f);
  EXPECT_EQ(m.PlayingEffects(), engine::AudioMixer::kCopiesOfOneClip);
  // The surviving copies are all at their first sample, and each adds 100.
  EXPECT_EQ(Mix(m, 1), (Samples{static_cast<std::int16_t>(100 * engine::AudioMixer::kCopiesOfOneClip)}));
}

TEST(AudioMixer, WithEveryVoiceBusyTheOneNearestItsEndMakesWay) {
  engine::AudioMixer m(100);
  m.SetMasterVolume(1.0f);
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  for (int i = 0; i < engine::AudioMixer::kVoices; ++i) {
    // The first clip is the shortest.
    clips.push_back(Clip(Samples(static_cast<std::size_t>(10 + i), 1)));
    m.Play(clips.back(), 1.0f);
  }
  m.Play(Clip(Samples(50, 2)), 1.0f);
  EXPECT_EQ(m.PlayingEffects(), engine::AudioMixer::kVoices);
  // The shortest clip gave way: twelve samples in, the fourteen clips longer than twelve and the
  // newcomer are playing.
  const Samples out = Mix(m, 12);
  // Index 11 is the twelfth sample. The 10-sample clip was replaced and the 11-sample clip has
  // ended, so kVoices - 2 clips add 1 each and the newcomer adds 2.
  EXPECT_EQ(out[11], static_cast<std::int16_t>((engine::AudioMixer::kVoices - 2) * 1 + 2));
}

}  // namespace
