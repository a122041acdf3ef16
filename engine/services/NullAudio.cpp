#include "engine/services/NullAudio.h"

namespace engine {

void NullAudio::Play(std::string_view sound, float volume) {
  (void)volume;
  // Muted, a device drops the effect; so does the count.
  if (muted_) return;
  auto it = plays_.find(sound);
  if (it == plays_.end()) it = plays_.emplace(std::string(sound), 0).first;
  ++it->second;
  ++total_;
}

void NullAudio::PlayMusic(std::string_view music, float volume) {
  (void)volume;
  music_ = std::string(music);
}

int NullAudio::PlayCount(std::string_view sound) const {
  const auto it = plays_.find(sound);
  return it == plays_.end() ? 0 : it->second;
}

}  // namespace engine
