#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "cameras/CameraVisibleObjectComponent.h"
#include "criminals/CriminalWorld.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "events/EventLevelBehaviourFSM.h"
#include "events/EventLevelDataComponent.h"
#include "events/EventLevelSystem.h"
#include "player/items/ItemBaseComponent.h"

namespace eventtest {

// The criminals' flat square with the street-event system (after the flight AI, as in the
// game's scene), the shipped event templates and factory, a render camera the test points at
// a spot or away from it, and spots made in code like the level's: 8 m across.
class EventWorld : public criminaltest::CriminalWorld {
 protected:
  static constexpr float kSpotSize = 8.0f;

  void SetUp() override {
    engine.Module<engine::Screen>().SetSize(1080, 1920);
    LaySquare();
    StartScene([&] {
      engine::GameObject& game = MakeGame();
      MakeStateTicker();
      MakeSystem<SpawnPlayerSystem>("SpawnPlayerSystem", game);
      spawner = &MakeSystem<EnemySpawnSystem>("EnemySpawnSystem", game);
      pointsAI = &MakeSystem<PointsAISystem>("PointsAISystem", game);
      ai = &MakeSystem<AIEnemySystem>("AIEnemySystem", game);
      events = &MakeSystem<EventLevelSystem>("EventLevelSystem", game);
    });
    camera = &engine.scene().CreateGameObject("Camera");
    camera->AddComponent<engine::Camera>();
    PutOfficer({-25.0f, 0.0f, -25.0f});
    // Somewhere far to run to, so a criminal that flees runs off the spot.
    data().RegionAIPoints[RegionType::Getto1] = {{-25.0f, 0.0f, 25.0f}};
  }

  // A spot at `at` offering `kinds`, with its event set up and initialised (it knows its
  // visibility reporter), while the camera looks at it.
  EventLevelDataComponent& Spot(const glm::vec3& at, const std::vector<EventLevelType>& kinds) {
    engine::GameObject& go = engine.scene().CreateGameObject("Event Spot");
    go.transform().SetPosition(at);
    go.transform().SetLocalScale({kSpotSize, 1.0f, kSpotSize});
    engine::GameObject& area = engine.scene().CreateGameObject("Area", &go.transform());
    area.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& box = area.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {1.0f, 2.0f, 1.0f};
    auto& listener = area.AddComponent<Morvane::CollisionListener>();
    auto& spot = go.AddComponent<EventLevelDataComponent>();
    support::SetField(spot, "_eventTypes", kinds);
    support::SetField(spot, "_areaEvent", static_cast<engine::Object*>(&listener));
    Look(spot, true);
    UntilReady();
    return spot;
  }

  // The camera 14 m south and 16 m above the spot, looking at it, or turned away from it.
  void Look(const EventLevelDataComponent& spot, bool atIt) {
    const glm::vec3 p = spot.transform().position();
    camera->transform().SetPosition(p + glm::vec3(0.0f, 16.0f, -14.0f));
    camera->transform().LookAt(atIt ? p : p + glm::vec3(0.0f, 16.0f, -40.0f));
    Frames(2);
  }

  static EventLevelBehaviourFSM& EventOn(const EventLevelDataComponent& spot) {
    return Must(spot.CurrentEvent.Get(), "an event on the spot");
  }
  // Walks a criminal straight to `at` (it takes up the agent's new place at once).
  void Put(EnemyBaseFSM& criminal, const glm::vec3& at) {
    Must(criminal.Agent(), "agent").Warp(at);
    Frames(2);
  }
  // After a start: past the delay to the start state.
  void UntilPlaced() { RunFor(EventLevelBehaviourFSM::START_STATE_DELAY + 0.05f); }

  static std::vector<ItemType> Items(const EnemyBaseFSM& criminal) {
    std::vector<ItemType> out;
    for (const ItemBaseComponent* item : criminal.gameObject().GetComponentsInChildren<ItemBaseComponent>())
      if (!item->IsDestroying()) out.push_back(item->ItemType());
    return out;
  }
  static bool Has(const EnemyBaseFSM& criminal, ItemType type) {
    for (ItemType t : Items(criminal))
      if (t == type) return true;
    return false;
  }

  EventLevelSystem* events = nullptr;
  engine::GameObject* camera = nullptr;
};

}  // namespace eventtest
