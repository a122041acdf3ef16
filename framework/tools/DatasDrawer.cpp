/*
 * Looks up the player and game records among the bootstrap's injected items and gives each one a
 * view on a new child object.
 */
#include "framework/tools/DatasDrawer.h"

#include "engine/core/Engine.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/tools/GameDataDrawer.h"
#include "framework/tools/PlayerDataDrawer.h"

namespace Morvane::Tools {
namespace {
// The earliest match in list order wins; null when there is none.
template <class T>
T* FirstOfType(const std::vector<engine::Object*>& items) {
  for (engine::Object* o : items)
    if (auto* t = dynamic_cast<T*>(o)) return t;
  return nullptr;
}
}  // namespace

void DatasDrawer::Start() {
  Bootstrap* bootstrap = Bootstrap::Instance(engine());
  // Stands in when there is no bootstrap: both views are still created, each with a null record.
  const std::vector<engine::Object*> none;
  const auto& items = bootstrap ? bootstrap->itemsToInject : none;

  auto& playerView = scene().CreateGameObject("PlayerData", &transform()).AddComponent<PlayerDataDrawer>();
  playerView.SetData(FirstOfType<PlayerData>(items));
  player_ = engine::Handle<PlayerDataDrawer>(&playerView);

  auto& gameView = scene().CreateGameObject("GameData", &transform()).AddComponent<GameDataDrawer>();
  gameView.SetData(FirstOfType<GameData>(items));
  game_ = engine::Handle<GameDataDrawer>(&gameView);
}

}  // namespace Morvane::Tools
