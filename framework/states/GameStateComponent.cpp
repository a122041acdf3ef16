/*
 * Turns a hierarchy of scene objects into a GameState: the walk gathers the systems, the state is
 * built over that list with the engine's clock, and the same list gives the inspector its names.
 */
#include "framework/states/GameStateComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/utils/TypeName.h"

namespace Morvane {

std::shared_ptr<GameState> GameStateComponent::CreateState() {
  std::vector<IGameSystem*> systems;
  GetSystemsRecursively(systems, gameObject());
  // Each call replaces the kept state; a caller still holding the earlier pointer keeps that one
  // alive.
  state = std::make_shared<GameState>(id, systems, engine().time());
  DisplaySystemsInInspector(systems);
  return state;
}

std::shared_ptr<GameState> GameStateComponent::GetState() {
  if (!state) CreateState();
  return state;
}

void GameStateComponent::GetSystemsRecursively(std::vector<IGameSystem*>& list,
                                               const engine::GameObject& object) {
  if (!object.activeSelf()) return;
  for (const auto& c : object.components()) {
    // A dying component is passed over before the cast, so a live system later on the same object
    // can be taken instead.
    if (!c->IsAlive() || c->IsDestroying()) continue;
    if (auto* system = dynamic_cast<IGameSystem*>(c.get())) {
      list.push_back(system);
      break;
    }
  }
  for (const engine::Transform* child : object.transform().children())
    GetSystemsRecursively(list, child->gameObject());
}

void GameStateComponent::DisplaySystemsInInspector(const std::vector<IGameSystem*>& list) {
  systemNames.clear();
  for (const IGameSystem* s : list) systemNames.push_back(TypeName(typeid(*s)));
}

}  // namespace Morvane
