// The shared records' fields that name the officer's classes (see GameplayField.h).
#include "engine/core/Handle.h"
#include "framework/records/GameplayFieldDefinition.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFactory.h"
#include "player/items/BoneCharacterConfig.h"
#include "player/items/ItemFactory.h"

MORVANE_GAMEPLAY_FIELD(engine::Handle<PlayerDataComponent>)
MORVANE_GAMEPLAY_FIELD(PlayerFactory*)
MORVANE_GAMEPLAY_FIELD(ItemFactory*)
MORVANE_GAMEPLAY_FIELD(BoneCharacterConfig*)
