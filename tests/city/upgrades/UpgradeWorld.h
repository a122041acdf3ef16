#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "city/MoneySystem.h"
#include "city/TriggerZoneComponent.h"
#include "city/upgrades/UpgradeSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Delegate.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/Services.h"
#include "engine/signals/SignalBus.h"
#include "framework/records/SaveExtension.h"
#include "framework/signals/CameraSwitcherSignal.h"
#include "framework/signals/MoneyAddSignal.h"
#include "framework/signals/UpgradeLevelUpS.h"
#include "player/PlayerDataComponent.h"
#include "player/SpawnPlayerSystem.h"
#include "support/DayRecords.h"
#include "support/HudWorld.h"
#include "support/UpgradeList.h"
#include "ui/ProgressBarUIComponent.h"
#include "ui/upgrades/UIBaseUpgrade.h"

namespace citytest {

// A day on the small town with the shipped officer, HUD and zone template: the Game state
// spawns the officer, keeps the money and runs the upgrade system with the designers' list
// of the shipped game scene (or a list a test gives), and the upgrade pad stands south of
// the officer. What the day says is written down: the money asked for, the upgrades bought,
// the camera roles asked for. A restart builds the same scene again on the saved record.
class UpgradeWorld : public support::HudWorld {
 protected:
  static constexpr glm::vec3 kPad{5.0f, 0.0f, -8.0f};
  static constexpr glm::vec3 kOffPad{12.0f, 0.0f, -8.0f};

  UpgradeWorld() {
    auto sink = std::make_unique<engine::RecordingAnalytics>();
    analytics = sink.get();
    engine.Module<engine::Services>().SetAnalytics(std::move(sink));
    engine.SetSceneLoader(
        [this](engine::Engine&, int) {
          Begin();
          Build();
          End();
        },
        1);
  }
  // The scene goes while what the listeners write into still exists.
  ~UpgradeWorld() override { engine.scene().Clear(); }

  // A record that has been played before, holding `money`.
  static Morvane::PlayerData Returning(std::int32_t money) {
    Morvane::PlayerData saved;
    saved.IsFirstOpenGame = true;
    saved.Money = money;
    return saved;
  }
  // The day starts on `saved`, its first frame played.
  void Start(const Morvane::PlayerData& saved) {
    Morvane::SaveExtension::Save(prefs(), saved, "saveKey");
    StartScene([this] { Build(); });
  }
  // Saves, reloads the scene and plays its first frame: the next day.
  void NextDay() {
    bootstrap().GameRestart(0);
    Frames(2);
  }

  // The shipped designers' list, unless a test sets another.
  nlohmann::json upgradeList = support::ShippedUpgradeList();

  UpgradeSystem& upgrades() const { return Must(system_.Get(), "upgrade system"); }
  Morvane::PlayerData& record() const { return Must(bootstrap().PlayerData(), "record"); }
  PlayerDataComponent& officer() const { return Must(bootstrap().GameData()->PlayerData.Get(), "officer"); }
  TriggerZoneComponent& pad() const { return Must(pad_.Get(), "upgrade pad"); }
  ProgressBarUIComponent& ring() const {
    return Must(pad().gameObject().GetComponentInChildren<ProgressBarUIComponent>(true), "pad ring");
  }
  UPGRADE::BaseUpgrade& Upgrade(UpgradeType type) const {
    for (const auto& upgrade : upgrades().UpgradeBases())
      if (upgrade && upgrade->UpgradeType() == type) return *upgrade;
    throw std::logic_error("no upgrade of type " + engine::EnumName(type));
  }
  UPGRADE::UIBaseUpgrade& Entry(UpgradeType type) const {
    for (UPGRADE::UIBaseUpgrade* entry : engine.scene().FindObjectsOfType<UPGRADE::UIBaseUpgrade>(true))
      if (entry->UpgradeType() == type) return *entry;
    throw std::logic_error("no panel entry of type " + engine::EnumName(type));
  }
  // A press of the entry's buy button, as the event system delivers it.
  void Press(UpgradeType type) { Must(Entry(type).UpgradeButton(), "buy button").OnPointerClick({}); }
  bool PanelShown() const { return Must(hud().UpgradePanel(), "upgrade panel").activeInHierarchy(); }

  // The officer stands on the pad, or well off it; a fixed step reports it.
  void StepOnPad() { Put(kPad); }
  void StepOffPad() { Put(kOffPad); }
  void Put(const glm::vec3& at) {
    officer().transform().SetPosition(at);
    Frames(2);
  }

  engine::RecordingAnalytics* analytics = nullptr;
  std::vector<float> moneyAsked;  // MoneyAddSignal amounts, in order
  std::vector<UpgradeType> levelsUp;
  std::vector<CameraType> cameras;
  std::function<void(Morvane::PlayerData&, Morvane::GameData&)> prepare;

 private:
  void Build() {
    LaySmallTown();
    engine::GameObject& game = MakeGame();
    MakeStateTicker();
    MakeSystem<support::DayRecords>("DayRecords", game).prepare = prepare;
    MakeSystem<SpawnPlayerSystem>("SpawnPlayerSystem", game);
    MakeSystem<MoneySystem>("MoneySystem", game);
    UpgradeSystem& system = MakeSystem<UpgradeSystem>("UpgradeSystem", game);
    support::ReadUpgradeList(system, upgradeList);
    system_ = &system;
    MakeHud();
    engine::GameObject& zone = resources.Instantiate(resources.LoadPrefab("Prefabs/Zones/Zone"), kPad,
                                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    zone.SetName("Upgrade Zone");
    auto* trigger = zone.GetComponent<TriggerZoneComponent>();
    support::SetField(*trigger, "_zone", ZoneType::Upgrade);
    pad_ = trigger;
    engine::GameObject& view = engine.scene().CreateGameObject("Main Camera");
    view.transform().SetPosition(kPad + glm::vec3(0.0f, 18.0f, -10.0f));
    support::SetField(view.AddComponent<engine::Camera>(), "isMain", true);
    Listen();
  }
  void Listen() {
    auto& bus = engine.Module<engine::SignalBus>();
    bus.Get<MoneyAddSignal>().AddListener([this](float amount) { moneyAsked.push_back(amount); }, -1);
    bus.Get<UpgradeLevelUpS>().AddListener([this](UpgradeType type) { levelsUp.push_back(type); });
    bus.Get<CameraSwitcherSignal>().AddListener([this](CameraType type) { cameras.push_back(type); });
  }

  engine::Handle<UpgradeSystem> system_;
  engine::Handle<TriggerZoneComponent> pad_;
};

}  // namespace citytest
