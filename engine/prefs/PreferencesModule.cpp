#include "engine/prefs/PreferencesModule.h"

namespace engine {

PreferencesModule::PreferencesModule(Engine& engine) : EngineModule(engine), prefs_(Prefs::Open(":memory:")) {}

}  // namespace engine
