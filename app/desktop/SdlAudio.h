#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/MixerAudio.h"

namespace patrol {

// The game's mixer on the default sound device: the device's thread pulls the samples, and
// every change from the game's thread is made with the device locked.
class SdlAudio final : public engine::MixerAudio {
 public:
  // The device opened and playing, or null with `why` saying what is missing (no sound
  // system, no device). Needs the video subsystem's SDL_Init to stay up while it lives.
  static std::unique_ptr<SdlAudio> Open(const std::filesystem::path& contentRoot, std::string& why);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

 protected:
  void Lock() override;
  void Unlock() override;

 private:
  struct Device;
  SdlAudio(const std::filesystem::path& contentRoot, int sampleRate, std::unique_ptr<Device> device);

  std::unique_ptr<Device> device_;
};

}  // namespace patrol
