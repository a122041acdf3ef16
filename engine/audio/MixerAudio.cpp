/*
 * Resolves content paths to cached clips and passes them to the mixer between Lock and Unlock.
 * Clips are looked up, and if need be read from disk, before the lock is taken, so a slow load
 * does not keep a device thread waiting.
 */
#include "engine/audio/MixerAudio.h"

#include "engine/audio/WavReader.h"
#include "engine/log/Log.h"

namespace engine {

MixerAudio::MixerAudio(std::filesystem::path contentRoot, int sampleRate)
    : root_(std::move(contentRoot)), mixer_(sampleRate) {}

std::shared_ptr<const AudioClip> MixerAudio::Clip(std::string_view path) {
  if (const auto it = clips_.find(path); it != clips_.end()) return it->second;
  std::shared_ptr<const AudioClip> clip;
  // Content paths stay inside the content folder.
  const std::filesystem::path relative = std::filesystem::path(std::string(path) + ".wav").lexically_normal();
  // Normalizing first exposes paths that climb out: "a/../../b" becomes "../b.wav" and is refused.
  // An absolute path would replace root_ when joined to it.
  if (path.empty() || relative.is_absolute() || *relative.begin() == "..") {
    log::Warn("no sound '{}': not a content path", path);
  } else {
    try {
      clip = std::make_shared<const AudioClip>(ReadWav(root_ / relative, mixer_.SampleRate()));
    } catch (const WavError& e) {
      // Once: the failure is remembered, and the game plays on without this sound.
      log::Warn("no sound: {}", e.what());
    }
  }
  // A null clip is stored too, so a failed path is neither read nor reported again.
  clips_.emplace(std::string(path), clip);
  return clip;
}

void MixerAudio::Play(std::string_view sound, float volume) {
  if (muted_) return;
  if (auto clip = Clip(sound)) Locked([&] { mixer_.Play(std::move(clip), volume); });
}

void MixerAudio::PlayMusic(std::string_view music, float volume) {
  if (auto clip = Clip(music)) Locked([&] { mixer_.PlayMusic(std::move(clip), volume); });
}

void MixerAudio::StopMusic() {
  Locked([&] { mixer_.StopMusic(); });
}

void MixerAudio::SetMuted(bool muted) {
  muted_ = muted;
  Locked([&] { mixer_.SetMuted(muted); });
}

}  // namespace engine
