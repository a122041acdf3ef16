#include "app/desktop/SdlAudio.h"

#include <SDL.h>

#include <cstring>

namespace patrol {

// What the device's callback reaches; the owner is set once it is built, before playing.
struct SdlAudio::Device {
  SDL_AudioDeviceID id = 0;
  SdlAudio* owner = nullptr;

  // SDL holds the device's lock while it calls this.
  static void Pull(void* user, Uint8* stream, int bytes) {
    const auto* d = static_cast<Device*>(user);
    if (!d->owner) {
      std::memset(stream, 0, static_cast<std::size_t>(bytes));
      return;
    }
    d->owner->Render(reinterpret_cast<std::int16_t*>(stream), bytes / static_cast<int>(sizeof(std::int16_t)));
  }
};

std::unique_ptr<SdlAudio> SdlAudio::Open(const std::filesystem::path& contentRoot, std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = std::string("no sound system (") + SDL_GetError() + ")";
    return nullptr;
  }
  auto device = std::make_unique<Device>();
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;    // the mixer is mono; SDL spreads it over the speakers
  want.samples = 1024;  // about 23 ms: a blow is heard with the blow
  want.callback = &Device::Pull;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // Opened paused: nothing is pulled before the mixer exists.
  device->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device->id == 0) {
    why = std::string("no sound device (") + SDL_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const SDL_AudioDeviceID id = device->id;
  std::unique_ptr<SdlAudio> audio(new SdlAudio(contentRoot, have.freq, std::move(device)));
  SDL_PauseAudioDevice(id, 0);
  return audio;
}

SdlAudio::SdlAudio(const std::filesystem::path& contentRoot, int sampleRate, std::unique_ptr<Device> device)
    : MixerAudio(contentRoot, sampleRate), device_(std::move(device)) {
  SDL_LockAudioDevice(device_->id);
  device_->owner = this;
  SDL_UnlockAudioDevice(device_->id);
}

SdlAudio::~SdlAudio() {
  // Closing waits for the callback to return; after it nothing reads this mixer.
  SDL_CloseAudioDevice(device_->id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Lock() {
  SDL_LockAudioDevice(device_->id);
}

void SdlAudio::Unlock() {
  SDL_UnlockAudioDevice(device_->id);
}

}  // namespace patrol
