#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/services/IAudio.h"

namespace engine {

// The game's sound on a mixer: content paths become WAV files under the content root
// (loaded on first use and kept), effects and the loop go to the mixer. Render is what a
// sound device pulls. Subclasses that play from another thread lock around every mixer
// change by overriding Lock and Unlock, and call Render with that lock held.
class MixerAudio : public IAudio {
 public:
  MixerAudio(std::filesystem::path contentRoot, int sampleRate);
  ~MixerAudio() override = default;

  void Play(std::string_view sound, float volume) override;
  void PlayMusic(std::string_view music, float volume) override;
  void StopMusic() override;
  void SetMuted(bool muted) override;
  bool Muted() const override { return muted_; }

  // The next `frames` samples of what is heard.
  void Render(std::int16_t* out, int frames) { mixer_.Mix(out, frames); }
  const AudioMixer& Mixer() const { return mixer_; }
  // The clip of a content path, loading it now; none (reported once) when it cannot be read.
  std::shared_ptr<const AudioClip> Clip(std::string_view path);

 protected:
  virtual void Lock() {}
  virtual void Unlock() {}

 private:
  template <class F>
  void Locked(F&& f) {
    Lock();
    f();
    Unlock();
  }

  std::filesystem::path root_;
  AudioMixer mixer_;
  // Read only on the game's thread; the mixer holds its own references to what it plays.
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  bool muted_ = false;
};

}  // namespace engine
