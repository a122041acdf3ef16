#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Sums the effects that are playing and the music loop into mono 16-bit samples. It owns
// no device and no thread: whoever plays the samples calls Mix (the desktop client from its
// sound device's callback, with the device locked around every other call), a test calls
// it directly.
class AudioMixer {
 public:
  static constexpr int kVoices = 16;
  // A burst of one effect (a rain of coins) keeps at most this many copies going; a new one
  // replaces the oldest, so the burst stays a patter instead of a roar.
  static constexpr int kCopiesOfOneClip = 3;

  explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

  int SampleRate() const { return sampleRate_; }

  // Starts one effect; dropped while muted. With every voice busy the voice nearest its end
  // makes way.
  void Play(std::shared_ptr<const AudioClip> clip, float volume);
  // The loop; the same clip again leaves it where it is and only sets the volume.
  void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume);
  void StopMusic() { music_ = {}; }
  const AudioClip* Music() const { return music_.clip.get(); }

  // Muted, Mix writes silence and nothing moves on: effects are not queued for later and
  // the music resumes where it stopped.
  void SetMuted(bool muted) { muted_ = muted; }
  bool Muted() const { return muted_; }
  void SetMasterVolume(float volume);
  float MasterVolume() const { return master_; }

  // Writes `frames` samples (overwriting `out`).
  void Mix(std::int16_t* out, int frames);

  int PlayingEffects() const;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    std::size_t position = 0;
    float volume = 1.0f;
    std::uint64_t started = 0;
  };
  Voice* FreeVoiceFor(const AudioClip& clip);

  int sampleRate_;
  std::array<Voice, kVoices> voices_{};
  Voice music_;
  bool muted_ = false;
  float master_ = 0.8f;
  std::uint64_t serial_ = 0;
};

}  // namespace engine
