#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/EngineModule.h"
#include "engine/prefs/Prefs.h"

namespace engine {

// The stored preferences of one engine, reached by the game as
// `engine.Module<PreferencesModule>().prefs()`. Until the app opens the file under the
// data directory it is an in-memory store, so tests and tools need no disk.
class PreferencesModule : public EngineModule {
 public:
  explicit PreferencesModule(Engine& engine);
  void Open(const std::filesystem::path& file) { prefs_ = Prefs::Open(file); }
  void Use(std::unique_ptr<Prefs> prefs) { prefs_ = std::move(prefs); }
  Prefs& prefs() { return *prefs_; }

 private:
  std::unique_ptr<Prefs> prefs_;
};

}  // namespace engine
