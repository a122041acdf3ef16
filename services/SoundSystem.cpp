/*
 * Turns game signals and component events into sounds, each handler passing its own content path
 * to Play. The bus signals are joined in OnGameStart, the prison doors and coins in OnInit, and
 * each criminal when one of its state changes first arrives. Handles to the doors, coins and hit
 * points are kept, so OnDestroy can unsubscribe from those that still exist.
 */
#include "services/SoundSystem.h"

#include "criminals/ArrestedEnemyState.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/HPCharacter.h"
#include "criminals/StunnedEnemyState.h"
#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "engine/signals/SignalBus.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/signals/FinishWorkingDaySignal.h"
#include "framework/signals/SetStateEvent.h"
#include "framework/signals/UpgradeLevelPlayerSignal.h"
#include "framework/signals/UpgradeLevelUpS.h"
#include "station/DoorPrisonComponent.h"
#include "station/PoliceStationComponent.h"
#include "ui/UIElementSystem.h"

engine::IAudio& SoundSystem::Audio() {
  return engine().Module<engine::Services>().Audio();
}

// An empty path means the sound was not set, and nothing is played.
void SoundSystem::Play(const std::string& sound) {
  if (!sound.empty()) Audio().Play(sound, _effectsVolume);
}

void SoundSystem::OnGameStart() {
  auto& bus = engine().Module<engine::SignalBus>();
  bus.Get<SetStateEvent>().AddListener(this, &SoundSystem::OnStateSet);
  bus.Get<UpgradeLevelUpS>().AddListener(this, &SoundSystem::OnUpgradeBought);
  bus.Get<UpgradeLevelPlayerSignal>().AddListener(this, &SoundSystem::OnLevelUp);
  bus.Get<FinishWorkingDaySignal>().AddListener(this, &SoundSystem::OnDayFinished);
  listening_ = true;
  // Every day reloads the scene; the loop asked for again plays on where it was.
  if (!_music.empty()) Audio().PlayMusic(_music, _musicVolume);
}

void SoundSystem::OnInit() {
  // Without the shared records or a station no doors are heard, but the coins below are still
  // connected.
  if (PoliceStationComponent* station = game ? game->PoliceStation.Get() : nullptr)
    for (const auto& door : station->DoorsPrison())
      if (DoorPrisonComponent* d = door.Get()) {
        d->DoorSlides.Subscribe(this, &SoundSystem::OnDoorSlides);
        doors_.emplace_back(d);
      }
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine()))
    if (UIElementSystem* coins = bootstrap->GetSystem<UIElementSystem>()) {
      coins->ElementLanded.Subscribe(this, &SoundSystem::OnCoinLanded);
      coins_ = engine::Handle<UIElementSystem>(coins);
    }
}

void SoundSystem::OnDestroy() {
  // What we listen to may outlive us while the scene goes.
  for (const auto& hp : heardHP_)
    if (HPCharacter* h = hp.Get()) h->ChangeHPEvent.Unsubscribe(this, &SoundSystem::OnBlow);
  for (const auto& door : doors_)
    if (DoorPrisonComponent* d = door.Get()) d->DoorSlides.Unsubscribe(this, &SoundSystem::OnDoorSlides);
  if (UIElementSystem* coins = coins_.Get())
    coins->ElementLanded.Unsubscribe(this, &SoundSystem::OnCoinLanded);
  heardHP_.clear();
  doors_.clear();
  // Without OnGameStart nothing was added to the bus, so there is nothing to remove from it.
  if (!listening_) return;
  listening_ = false;
  // A bus cleared at restart has forgotten us already; asking would make new signals.
  auto& bus = engine().Module<engine::SignalBus>();
  if (bus.Has<SetStateEvent>()) bus.Get<SetStateEvent>().RemoveListener(this, &SoundSystem::OnStateSet);
  if (bus.Has<UpgradeLevelUpS>())
    bus.Get<UpgradeLevelUpS>().RemoveListener(this, &SoundSystem::OnUpgradeBought);
  if (bus.Has<UpgradeLevelPlayerSignal>())
    bus.Get<UpgradeLevelPlayerSignal>().RemoveListener(this, &SoundSystem::OnLevelUp);
  if (bus.Has<FinishWorkingDaySignal>())
    bus.Get<FinishWorkingDaySignal>().RemoveListener(this, &SoundSystem::OnDayFinished);
}

// Called for the states of every machine on the signal, not just criminals. A machine's id is
// stored only once both its EnemyBaseFSM and its HPCharacter are found, so one lacking either is
// tried again at its next state. Without the stored id, each later state would subscribe OnBlow
// once more.
void SoundSystem::OnStateSet(std::int32_t machine, State* state) {
  if (!state) return;
  // A criminal's first state: from now on its blows are heard.
  if (!heardMachines_.count(machine))
    if (auto* criminal = state->GetFSM<EnemyBaseFSM>())
      if (auto* hp = criminal->GetComponent<HPCharacter>()) {
        heardMachines_.insert(machine);
        hp->ChangeHPEvent.Subscribe(this, &SoundSystem::OnBlow);
        heardHP_.emplace_back(hp);
      }
  // Runs for the criminal's first state too, so one that begins stunned is still heard.
  if (dynamic_cast<StunnedEnemyState*>(state)) Play(_stunSound);
  if (dynamic_cast<ArrestedEnemyState*>(state)) Play(_handcuffsSound);
}

// The value is ignored: each raise of ChangeHPEvent plays the same sound.
void SoundSystem::OnBlow(float) {
  Play(_blowSound);
}

// If seven doors slide in frame 120, the first stores 120 and plays, and the other six return
// early. The direction is ignored, so opening and closing share one sound.
void SoundSystem::OnDoorSlides(bool) {
  const std::int64_t frame = engine().time().frameCount;
  if (frame == doorsFrame_) return;
  doorsFrame_ = frame;
  Play(_prisonDoorsSound);
}

// Has no per-frame limit like the doors: two coins landing in one frame ask for two sounds.
void SoundSystem::OnCoinLanded() {
  Play(_coinSound);
}

void SoundSystem::OnUpgradeBought(UpgradeType) {
  Play(_upgradeSound);
}

void SoundSystem::OnLevelUp() {
  Play(_levelUpSound);
}

void SoundSystem::OnDayFinished() {
  Play(_endOfDaySound);
}
