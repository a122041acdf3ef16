#pragma once

// Names the officer's and the items' classes for content: components "PlayerFSM",
// "PlayerDataComponent", "PlayerUIComponent", "ItemBaseComponent", "StackCharacterComponent";
// assets "PlayerFactory", "IdlePlayerState", "MovePlayerState", "GeneralItemFactory",
// "BoneCharacterConfig"; the system "SpawnPlayerSystem".
void RegisterPlayerTypes();
