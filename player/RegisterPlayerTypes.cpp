/*
 * Binds the officer's and the items' classes to the string names by which content refers to them,
 * in three groups: components that sit on objects, assets that are loaded and shared, and systems.
 * It creates none of them; it only fills the registries, so it has to run before content that uses
 * these names is read.
 */
#include "player/RegisterPlayerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/states/SystemHooks.h"
#include "player/ArrestPlayerState.h"
#include "player/ArrestSystem.h"
#include "player/AttackPlayerState.h"
#include "player/CharacterClothesComponent.h"
#include "player/CollisionOnEnemySystem.h"
#include "player/IdlePlayerState.h"
#include "player/MovePlayerState.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "player/PlayerFactory.h"
#include "player/PlayerUIComponent.h"
#include "player/SkinCharacterComponent.h"
#include "player/SkinPlayerSystem.h"
#include "player/SpawnPlayerSystem.h"
#include "player/StackCharacterComponent.h"
#include "player/WeaponComponent.h"
#include "player/WeaponConfig.h"
#include "player/WeaponDataComponent.h"
#include "player/WeaponLoadingSystem.h"
#include "player/items/BoneCharacterConfig.h"
#include "player/items/GeneralItemFactory.h"
#include "player/items/ItemBaseComponent.h"

void RegisterPlayerTypes() {
  using engine::TypeRegistry;
  // The string is separate from the class name: a class can be renamed in C++ without touching
  // content, while a changed string leaves content that still uses the old name without its class.
  TypeRegistry::RegisterComponent<PlayerFSM>("PlayerFSM");
  TypeRegistry::RegisterComponent<PlayerDataComponent>("PlayerDataComponent");
  TypeRegistry::RegisterComponent<PlayerUIComponent>("PlayerUIComponent");
  TypeRegistry::RegisterComponent<ItemBaseComponent>("ItemBaseComponent");
  TypeRegistry::RegisterComponent<StackCharacterComponent>("StackCharacterComponent");
  TypeRegistry::RegisterComponent<WeaponComponent>("WeaponComponent");
  TypeRegistry::RegisterComponent<WeaponDataComponent>("WeaponDataComponent");
  TypeRegistry::RegisterComponent<SkinCharacterComponent>("SkinCharacterComponent");
  TypeRegistry::RegisterComponent<CharacterClothesComponent>("CharacterClothesComponent");
  TypeRegistry::RegisterAsset<PlayerFactory>("PlayerFactory");
  TypeRegistry::RegisterAsset<IdlePlayerState>("IdlePlayerState");
  TypeRegistry::RegisterAsset<MovePlayerState>("MovePlayerState");
  TypeRegistry::RegisterAsset<AttackPlayerState>("AttackPlayerState");
  TypeRegistry::RegisterAsset<ArrestPlayerState>("ArrestPlayerState");
  TypeRegistry::RegisterAsset<WeaponConfig>("WeaponConfig");
  // The concrete factory gets the name here. The records and the weapon holder know it only as
  // ItemFactory, so another implementation needs its own line to be usable from content.
  TypeRegistry::RegisterAsset<GeneralItemFactory>("GeneralItemFactory");
  TypeRegistry::RegisterAsset<BoneCharacterConfig>("BoneCharacterConfig");
  Morvane::RegisterSystem<SpawnPlayerSystem>("SpawnPlayerSystem");
  Morvane::RegisterSystem<CollisionOnEnemySystem>("CollisionOnEnemySystem");
  Morvane::RegisterSystem<ArrestSystem>("ArrestSystem");
  Morvane::RegisterSystem<SkinPlayerSystem>("SkinPlayerSystem");
  Morvane::RegisterSystem<WeaponLoadingSystem>("WeaponLoadingSystem");
}
