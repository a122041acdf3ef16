#pragma once
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "city/BuyComponent.h"
#include "city/RegionLevelComponent.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesModule.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/Services.h"
#include "engine/signals/SignalBus.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/signals/CameraSwitcherSignal.h"
#include "framework/signals/RegionLevelOpenSignal.h"
#include "support/GameScene.h"

namespace citytest {

// Days of play on a small level (tests/city/fixtures): purchase zones in one district,
// Zone A (Getto1, level 1), Zone B (Getto2, level 1), Zone C (Getto3, level 2) and Zone D
// (Getto4, level 1, its BuyComponent switched off), in that order along a walkable strip,
// each zone's blocker across it. The scene has the bootstrap,
// the region and officer cameras and, in the Game state, the camera switcher, the level
// spawning and the buy system. What the days say is written down as it happens: the regions
// announced open, the camera roles asked for, the analytics events sent.
class PurchaseWorld : public support::GameScene {
 protected:
  PurchaseWorld() {
    patrol::RegisterGameTypes();
    resources.SetRoot(PATROL_SOURCE_DIR "/tests/city/fixtures");
    resources.InstallSceneList();
    auto sink = std::make_unique<engine::RecordingAnalytics>();
    analytics = sink.get();
    engine.Module<engine::Services>().SetAnalytics(std::move(sink));
    // The bus is cleared at every restart; listen again on every new scene.
    engine.SceneLoaded.Subscribe([this](int) { Listen(); });
  }

  // The first start of the game on the stored preferences as they are now.
  void FirstDay() {
    engine.LoadSceneNow(0);
    Frames(1);
  }
  // The day ends with the officer at `level`; the scene restarts (saving) and starts again.
  void NextDay(int level) {
    bootstrap().PlayerData()->LevelPlayer = level;
    bootstrap().GameRestart(0);
    Frames(2);
  }
  void Seconds(float s) { RunFor(s); }
  engine::GameObject& Object(const std::string& path) {
    engine::GameObject* go = engine.scene().Find(path);
    if (!go) throw std::logic_error("missing object " + path);
    return *go;
  }
  // A zone of the level by name, or one of its parts (switched off or not), null once gone.
  engine::GameObject* InZone(const std::string& zone, const std::string& part) {
    engine::Transform* t = Object("Level Main/Getto District/" + zone).transform().Find(part);
    return t ? &t->gameObject() : nullptr;
  }
  bool Shown(const std::string& zone, const std::string& part) {
    engine::GameObject* go = InZone(zone, part);
    if (!go) throw std::logic_error("missing " + zone + "/" + part);
    return go->activeInHierarchy();
  }
  // A component on a part of a zone; the test fails loudly without it.
  template <class T>
  T& PartOf(const std::string& zone, const std::string& part) {
    engine::GameObject* go = InZone(zone, part);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) throw std::logic_error("missing component on " + zone + "/" + part);
    return *c;
  }
  BuyComponent& Zone(const std::string& name) {
    BuyComponent* zone = Object("Level Main/Getto District/" + name).GetComponent<BuyComponent>();
    if (!zone) throw std::logic_error(name + " has no BuyComponent");
    return *zone;
  }
  // The "unlock" events sent so far, as their zone names.
  std::vector<std::string> Unlocks() const {
    std::vector<std::string> out;
    for (const engine::AnalyticsEvent& e : analytics->Events())
      if (e.name == "unlock") {
        std::string line;
        for (const auto& [name, value] : e.params) line += name + "=" + value;
        out.push_back(line);
      }
    return out;
  }

  engine::Resources& resources = engine.Module<engine::Resources>();
  engine::RecordingAnalytics* analytics = nullptr;
  std::vector<std::string> opened;   // regions announced open, by type
  std::vector<std::string> cameras;  // camera roles asked for

 private:
  void Listen() {
    auto& bus = engine.Module<engine::SignalBus>();
    bus.Get<RegionLevelOpenSignal>().AddListener([this](RegionLevelComponent* region) {
      opened.push_back(region ? std::string(engine::EnumName(region->Region())) : "null");
    });
    bus.Get<CameraSwitcherSignal>().AddListener(
        [this](CameraType type) { cameras.push_back(std::string(engine::EnumName(type))); });
  }
};

}  // namespace citytest
