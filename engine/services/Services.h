#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/EngineModule.h"
#include "engine/services/IAnalytics.h"
#include "engine/services/IAudio.h"
#include "engine/services/IHaptics.h"
#include "engine/services/IUrlOpener.h"

namespace engine {

// The game's seams to the outside world, found through the engine:
//   engine.Module<engine::Services>().Haptics().Pulse(0.05f, 0.5f);
// Until the app installs real ones, pulses and sounds are counted, events dropped and
// addresses only recorded, so headless runs and tests touch nothing outside the process.
class Services final : public EngineModule {
 public:
  explicit Services(Engine& engine);
  ~Services() override;

  IHaptics& Haptics() { return *haptics_; }
  IAnalytics& Analytics() { return *analytics_; }
  IUrlOpener& UrlOpener() { return *urlOpener_; }
  IAudio& Audio() { return *audio_; }

  // Passing null puts the default back.
  void SetHaptics(std::unique_ptr<IHaptics> haptics);
  void SetAnalytics(std::unique_ptr<IAnalytics> analytics);
  void SetUrlOpener(std::unique_ptr<IUrlOpener> opener);
  void SetAudio(std::unique_ptr<IAudio> audio);

  // Analytics appended to a JSON Lines file, stamped with this engine's game time.
  // Throws std::runtime_error when the file cannot be opened.
  void UseAnalyticsFile(const std::filesystem::path& path);

 private:
  std::unique_ptr<IHaptics> haptics_;
  std::unique_ptr<IAnalytics> analytics_;
  std::unique_ptr<IUrlOpener> urlOpener_;
  std::unique_ptr<IAudio> audio_;
};

}  // namespace engine
