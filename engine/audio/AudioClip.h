#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A decoded sound, mono 16-bit at the mixer's rate, ready to be mixed as it is.
struct AudioClip {
  std::string name;  // where it came from, for messages
  int sampleRate = 0;
  std::vector<std::int16_t> samples;

  float Seconds() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
  }
};

}  // namespace engine
