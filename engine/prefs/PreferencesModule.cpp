/*
 * Hands out the open preferences store, or throws when none has been set.
 */
#include "engine/prefs/PreferencesModule.h"

#include <stdexcept>

namespace engine {

Prefs& PreferencesModule::Store() const {
  if (!prefs_)
    throw std::logic_error("no preferences store is open (PreferencesModule::Open or Use before the scene)");
  return *prefs_;
}

}  // namespace engine
