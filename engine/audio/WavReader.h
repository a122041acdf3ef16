#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// A sound file we cannot play, with the file and the reason in the message.
class WavError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Larger files are refused before reading: our effects are a few kilobytes and the music
// loop under a megabyte.
inline constexpr std::uintmax_t kMaxWavBytes = 16u << 20;

// Uncompressed PCM WAV (8 or 16 bit, mono or stereo, 8–192 kHz) decoded to a mono clip at
// `sampleRate`: stereo is averaged, other rates are resampled. Every length in the file is
// checked against what is really there; anything else throws WavError naming `name`.
AudioClip ParseWav(std::span<const std::uint8_t> bytes, int sampleRate, const std::string& name);
AudioClip ReadWav(const std::filesystem::path& file, int sampleRate);

}  // namespace engine
