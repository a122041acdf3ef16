#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/EngineModule.h"
#include "engine/prefs/Prefs.h"

namespace engine {

// The stored preferences of one engine (the save, settings, purchases, tutorial), reached
// as `engine.Module<PreferencesModule>().Store()`. The app opens the file under the data
// directory; tests hand in an in-memory store (":memory:").
class PreferencesModule : public EngineModule {
 public:
  explicit PreferencesModule(Engine& engine) : EngineModule(engine) {}
  void Open(const std::filesystem::path& file) { prefs_ = Prefs::Open(file); }
  void Use(std::unique_ptr<Prefs> prefs) { prefs_ = std::move(prefs); }
  bool HasStore() const { return prefs_ != nullptr; }
  // Throws std::logic_error when no store has been opened: a save must never go nowhere.
  Prefs& Store() const;

 private:
  std::unique_ptr<Prefs> prefs_;
};

}  // namespace engine
