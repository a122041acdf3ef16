#pragma once
#include <string_view>

namespace engine {

// What the player hears: short effects and one music loop, named by content path
// ("Sounds/blow" is assets/Sounds/blow.wav). The desktop client mixes them on the sound
// device; headless runs and tests count them. A sound that cannot be found or read is
// reported once and stays silent: sound never stops the game.
class IAudio {
 public:
  virtual ~IAudio() = default;
  // One effect at `volume` (0..1) over whatever else plays.
  virtual void Play(std::string_view sound, float volume) = 0;
  // The loop under everything. Asking for the loop that is already playing keeps it going
  // (a new day reloads the scene, and the music should not start over).
  virtual void PlayMusic(std::string_view music, float volume) = 0;
  virtual void StopMusic() = 0;
  // Muted, nothing is heard and effects asked for are dropped; the music waits where it was.
  virtual void SetMuted(bool muted) = 0;
  virtual bool Muted() const = 0;
};

}  // namespace engine
