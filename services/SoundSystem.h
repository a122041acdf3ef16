#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/records/UpgradeType.h"
#include "framework/states/GameSystem.h"

namespace engine {
class IAudio;
}
class DoorPrisonComponent;
class HPCharacter;
class State;
class UIElementSystem;

// What the player hears, played from the game's own signals and events, so no gameplay code
// asks for a sound: a blow that hurts a criminal, the stun, the handcuffs, every coin that
// lands on the counter, the prison doors, an upgrade bought, the officer's level up and the
// end of the day, over a light music loop. Sounds are content paths the designers set.
// Muting is the settings screen's business (the sound switch); this system only plays.
class SoundSystem : public Morvane::GameSystem {
 public:
  // Listens from the start of the scene, before any system initialises (the level up is told
  // while the experience system initialises), and starts the music.
  void OnGameStart() override;
  // The station's prison doors and the coin flights, once the level is in the scene (put
  // the system after the level spawning in its state).
  void OnInit() override;
  void OnDestroy() override;

  ENGINE_FIELDS(Morvane::GameSystem, _blowSound, _stunSound, _handcuffsSound, _coinSound, _prisonDoorsSound,
                _upgradeSound, _levelUpSound, _endOfDaySound, _music, _effectsVolume, _musicVolume)

 private:
  void Play(const std::string& sound);
  engine::IAudio& Audio();

  void OnStateSet(std::int32_t machine, State* state);
  void OnBlow(float hp);
  void OnDoorSlides(bool opening);
  void OnCoinLanded();
  void OnUpgradeBought(UpgradeType type);
  void OnLevelUp();
  void OnDayFinished();

  std::string _blowSound;
  std::string _stunSound;
  std::string _handcuffsSound;
  std::string _coinSound;
  std::string _prisonDoorsSound;
  std::string _upgradeSound;
  std::string _levelUpSound;
  std::string _endOfDaySound;
  std::string _music;
  float _effectsVolume = 0.8f;
  float _musicVolume = 0.3f;

  bool listening_ = false;
  // Every criminal's hit points heard so far, by the machine's instance id.
  std::set<std::int32_t> heardMachines_;
  std::vector<engine::Handle<HPCharacter>> heardHP_;
  std::vector<engine::Handle<DoorPrisonComponent>> doors_;
  engine::Handle<UIElementSystem> coins_;
  // Seven doors slide at once: one sound for them.
  std::int64_t doorsFrame_ = -1;
};
