#pragma once

// Names the officer's and the items' classes for content: components "PlayerFSM",
// "PlayerDataComponent", "PlayerUIComponent", "ItemBaseComponent", "StackCharacterComponent",
// "WeaponComponent", "WeaponDataComponent", "SkinCharacterComponent",
// "CharacterClothesComponent"; assets "PlayerFactory", "IdlePlayerState", "MovePlayerState",
// "AttackPlayerState", "ArrestPlayerState", "WeaponConfig", "GeneralItemFactory",
// "BoneCharacterConfig"; the systems "SpawnPlayerSystem", "CollisionOnEnemySystem",
// "ArrestSystem", "SkinPlayerSystem", "WeaponLoadingSystem".
void RegisterPlayerTypes();
