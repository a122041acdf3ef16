/*
 * Gives the framework's own components and its config asset the names under which content refers
 * to them. It is a flat list of registry calls that only fills the type registry and creates no
 * objects. Bootstrap and the installers it looks for in the scene are among the entries, so the
 * call has to come before a scene that uses them is loaded.
 */
#include "framework/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/installers/CameraInstaller.h"
#include "framework/installers/GameStateInstaller.h"
#include "framework/installers/InjectionsInstaller.h"
#include "framework/installers/PlayerDataInstaller.h"
#include "framework/records/GameConfig.h"
#include "framework/states/GameStateComponent.h"
#include "framework/tools/DatasDrawer.h"
#include "framework/tools/PlayStatsComponent.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIScreen.h"
#include "framework/utils/CollisionListener.h"
#include "framework/utils/CollisionListener2D.h"
#include "framework/utils/ObjectDestroyComponent.h"
#include "framework/utils/ObjectLookAtTargetComponent.h"
#include "framework/utils/ParticleComponent.h"

namespace Morvane {

void RegisterTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<Bootstrap>("Bootstrap");
  TypeRegistry::RegisterComponent<GameStateComponent>("GameStateComponent");
  // Bootstrap finds installers through their common Installer base, but each concrete class needs
  // its own entry here. Start throws if the installers leave it without game states or a
  // PlayerData record.
  TypeRegistry::RegisterComponent<GameStateInstaller>("GameStateInstaller");
  TypeRegistry::RegisterComponent<PlayerDataInstaller>("PlayerDataInstaller");
  TypeRegistry::RegisterComponent<InjectionsInstaller>("InjectionsInstaller");
  TypeRegistry::RegisterComponent<CameraInstaller>("CameraInstaller");
  TypeRegistry::RegisterComponent<UIManager>("UIManager");
  TypeRegistry::RegisterComponent<UIScreen>("UIScreen");
  TypeRegistry::RegisterComponent<CollisionListener>("CollisionListener");
  TypeRegistry::RegisterComponent<CollisionListener2D>("CollisionListener2D");
  TypeRegistry::RegisterComponent<ObjectDestroyComponent>("ObjectDestroyComponent");
  TypeRegistry::RegisterComponent<ObjectLookAtTargetComponent>("ObjectLookAtTargetComponent");
  TypeRegistry::RegisterComponent<ParticleComponent>("ParticleComponent");
  // The registered name leaves out the Tools namespace, so content writes plain DatasDrawer.
  TypeRegistry::RegisterComponent<Tools::DatasDrawer>("DatasDrawer");
  TypeRegistry::RegisterComponent<Tools::PlayStatsComponent>("PlayStatsComponent");
  // An asset, not a component: Bootstrap refers to it through its config field.
  TypeRegistry::RegisterAsset<GameConfig>("GameConfig");
}

}  // namespace Morvane
