/*
 * Mixes a fixed set of effect voices and one looping music voice into 16-bit output. Play fills a
 * voice, Mix moves its position on and clears it once its samples run out, so a null clip marks a
 * free slot. These calls share the voices without locking, so calls from different threads must be
 * serialized by the caller.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void AudioMixer::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
}

// The copy limit applies even when voices are free: with copies started at 4, 7 and 9, the next
// one takes over 4. Copies are matched by clip address. The result is never null.
AudioMixer::Voice* AudioMixer::FreeVoiceFor(const AudioClip& clip) {
  Voice* oldestCopy = nullptr;
  int copies = 0;
  for (Voice& v : voices_)
    if (v.clip.get() == &clip) {
      ++copies;
      if (!oldestCopy || v.started < oldestCopy->started) oldestCopy = &v;
    }
  if (copies >= kCopiesOfOneClip) return oldestCopy;
  Voice* nearestEnd = nullptr;
  std::size_t left = 0;
  for (Voice& v : voices_) {
    if (!v.clip) return &v;
    // Cannot wrap below zero, because Mix clears a voice as soon as its position reaches the end.
    const std::size_t remaining = v.clip->samples.size() - v.position;
    if (!nearestEnd || remaining < left) {
      nearestEnd = &v;
      left = remaining;
    }
  }
  return nearestEnd;
}

void AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume) {
  if (muted_ || !clip || clip->samples.empty()) return;
  Voice* v = FreeVoiceFor(*clip);
  *v = Voice{std::move(clip), 0, std::clamp(volume, 0.0f, 1.0f), ++serial_};
}

void AudioMixer::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume) {
  const float gain = std::clamp(volume, 0.0f, 1.0f);
  // There is no mute check here, so music chosen while muted is heard after unmuting.
  if (clip && music_.clip == clip) {
    music_.volume = gain;
    return;
  }
  if (!clip || clip->samples.empty()) {
    music_ = {};
    return;
  }
  music_ = Voice{std::move(clip), 0, gain, 0};
}

int AudioMixer::PlayingEffects() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}

void AudioMixer::Mix(std::int16_t* out, int frames) {
  if (frames <= 0) return;
  const auto n = static_cast<std::size_t>(frames);
  if (muted_) {
    std::fill(out, out + n, std::int16_t{0});
    return;
  }
  // Summed in floats, so loud moments clip once at the end instead of wrapping.
  thread_local std::vector<float> sum;
  sum.assign(n, 0.0f);
  for (Voice& v : voices_) {
    if (!v.clip) continue;
    const auto& s = v.clip->samples;
    const std::size_t take = std::min(n, s.size() - v.position);
    for (std::size_t i = 0; i < take; ++i) sum[i] += static_cast<float>(s[v.position + i]) * v.volume;
    v.position += take;
    if (v.position >= s.size()) v = {};
  }
  if (music_.clip) {
    const auto& s = music_.clip->samples;
    for (std::size_t i = 0; i < n; ++i) {
      sum[i] += static_cast<float>(s[music_.position]) * music_.volume;
      // Wrapping per sample lets a loop shorter than the buffer repeat within one call.
      if (++music_.position >= s.size()) music_.position = 0;
    }
  }
  // Two samples of 20000 at full volume sum to 40000, which a master volume of 0.8 brings to
  // 32000, inside the range.
  for (std::size_t i = 0; i < n; ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(sum[i] * master_, -32768.0f, 32767.0f)));
}

}  // namespace engine
