#pragma once
#include <string_view>

namespace engine {
class Prefs;
}

namespace Snippets::Settings {

// The player's sound and haptics switches, kept in the stored preferences as 1 (on) or 0
// (off). A switch that was never stored counts as on.
class SettingsData {
 public:
  static constexpr std::string_view _soundKey = "game.sound.state";
  static constexpr std::string_view _hapticKey = "game.haptic.state";

  explicit SettingsData(engine::Prefs& prefs);

  bool SoundState() const { return soundState_; }
  bool HapticState() const { return hapticState_; }

  // Flip the switch and store it at once.
  void SwitchSound();
  void SwitchHaptic();

 private:
  engine::Prefs& prefs_;
  bool soundState_ = true;
  bool hapticState_ = true;
};

}  // namespace Snippets::Settings
