#pragma once
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "criminals/EnemyBaseFSM.h"
#include "criminals/EnemySpawnSystem.h"
#include "criminals/HPCharacter.h"
#include "engine/camera/Screen.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PreferencesModule.h"
#include "engine/signals/SignalBus.h"
#include "framework/records/PlayerData.h"
#include "framework/records/SaveExtension.h"
#include "framework/signals/CriminalIsJailedSignal.h"
#include "framework/signals/MoneyAddSignal.h"
#include "framework/signals/ZoneTriggerSignal.h"
#include "player/PlayerDataComponent.h"
#include "station/PoliceStationComponent.h"
#include "station/PoliceStationSystem.h"
#include "support/OfficerWorld.h"
#include "ui/ProgressBarUIComponent.h"

namespace stationtest {

// The shipped game scene on a phone-sized screen, loaded as the game loads it, with what the
// station is heard doing written down: the money it pays, the criminals it jails, the
// officer's steps on and off the prison zone, each with the game time it came at.
class StationWorld : public support::OfficerWorld {
 protected:
  // The prison zone's pad and a place on the plaza clear of it.
  static constexpr glm::vec3 kPad{0.0f, 0.0f, -5.0f};
  static constexpr glm::vec3 kPlaza{0.0f, 0.0f, 1.0f};
  // Past the first day's two-second view of the region it opens, with the view back on him.
  static constexpr float kSettle = 4.0f;

  StationWorld() {
    engine.Module<engine::Screen>().SetSize(540, 960);
    resources.InstallSceneList();
  }
  ~StationWorld() override { engine.scene().Clear(); }

  void Play(const Morvane::PlayerData& saved = {}) {
    Morvane::SaveExtension::Save(engine.Module<engine::PreferencesModule>().Store(), saved, "saveKey");
    engine.LoadSceneNow(0);
    Frames(1);
    auto& bus = engine.Module<engine::SignalBus>();
    bus.Get<MoneyAddSignal>().AddListener([this](float amount) { paid.push_back({amount, Now()}); }, -100);
    bus.Get<CriminalIsJailedSignal>().AddListener([this] { jailed.push_back(Now()); }, -100);
    bus.Get<ZoneTriggerSignal>().AddListener(
        [this](ZoneType type, TriggerStateType state, TriggerZoneComponent*) {
          if (type == ZoneType::Prison && state == TriggerStateType::Enter) entered.push_back(Now());
        },
        -100);
    RunFor(kSettle);
  }

  float Now() const { return static_cast<float>(engine.time().time); }
  Morvane::GameData& data() const { return Must(bootstrap().GameData(), "game data"); }
  Morvane::PlayerData& record() const { return Must(bootstrap().PlayerData(), "player data"); }
  PoliceStationComponent& station() const { return Must(data().PoliceStation.Get(), "police station"); }
  PoliceStationSystem& system() const {
    return Must(bootstrap().GetSystem<PoliceStationSystem>(), "station");
  }
  StackCharacterComponent& stack() const {
    return Must(Must(data().PlayerData.Get(), "officer").Stack(), "officer's stack");
  }
  ProgressBarUIComponent& ring() const { return Must(system().PrisonZoneProgressBar(), "prison ring"); }
  DoorPrisonComponent& prisonDoor(std::size_t i) const {
    return Must(station().DoorsPrison().at(i).Get(), "prison door");
  }
  void PutOfficer(const glm::vec3& at) {
    Must(Must(data().PlayerData.Get(), "officer").GetComponent<engine::NavMeshAgent>(), "agent").Warp(at);
  }

  // A criminal of the first region, stunned, handcuffed and led by the officer, as an arrest
  // leaves it; the officer has room for it.
  EnemyBaseFSM& Arrested(const glm::vec3& at) { return Arrest(Free(at)); }
  EnemyBaseFSM& Arrest(EnemyBaseFSM& enemy) {
    const auto carried = static_cast<std::int32_t>(stack().Items().size());
    if (carried >= stack().MaxItemInStack()) stack().UpdateMaxItemInStack(carried + 1);
    Must(enemy.HPCharacter(), "hit points").Damage(1000.0f);
    enemy.EditState(enemy.Arrested());
    stack().AddItem(&enemy);
    return enemy;
  }
  // A criminal at large, past its machine's start.
  EnemyBaseFSM& Free(const glm::vec3& at) {
    EnemyBaseFSM& enemy = bootstrap().GetSystem<EnemySpawnSystem>()->SpawnEnemy(RegionType::Getto1, at);
    UntilReady();
    return enemy;
  }
  static bool PrisonBound(const EnemyBaseFSM& enemy) { return enemy.IsInStateOf(enemy.RunToPrison()); }

  // Frames until `done` holds, at most `seconds` of them; whether it held.
  bool Until(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  struct Payment {
    float amount;
    float at;
  };
  std::vector<Payment> paid;
  std::vector<float> jailed;
  std::vector<float> entered;
};

}  // namespace stationtest
