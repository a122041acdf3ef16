/*
 * Reads both switches once at construction, then answers from memory and writes each flip through
 * to the preferences.
 */
#include "services/SettingsData.h"

#include "engine/prefs/Prefs.h"

namespace Snippets::Settings {

// Only a stored 1 reads as on; a 0 or any other number reads as off.
SettingsData::SettingsData(engine::Prefs& prefs)
    : prefs_(prefs),
      soundState_(prefs.GetInt(_soundKey, 1) == 1),
      hapticState_(prefs.GetInt(_hapticKey, 1) == 1) {}

void SettingsData::SwitchSound() {
  soundState_ = !soundState_;
  prefs_.SetInt(_soundKey, soundState_ ? 1 : 0);
}

void SettingsData::SwitchHaptic() {
  hapticState_ = !hapticState_;
  prefs_.SetInt(_hapticKey, hapticState_ ? 1 : 0);
}

}  // namespace Snippets::Settings
