/*
 * Adds room to the officer's stack for each level, refreshes the upgrade's entry and tells the
 * tutorial.
 */
#include "city/upgrades/StackUpgrade.h"

#include "framework/records/GameData.h"
#include "player/PlayerDataComponent.h"
#include "tutorial/DataBaseTutorial.h"

namespace UPGRADE {

void StackUpgrade::OnUpgrade() {
  PlayerDataComponent* officer = GameData ? GameData->PlayerData.Get() : nullptr;
  if (StackCharacterComponent* stack = officer ? officer->Stack() : nullptr)
    stack->AddPlaceInStack(_addPlaceInStack);
  // LevelUpUpgrade has already refreshed the entry, but before the room was added; without this
  // second call it would show the old capacity.
  UpdateUIData();
  // The upgrade lesson is over once the first level of room is bought.
  if (const engine::Engine* engine = GameEngine())
    if (Snippets::Tutorial::DataBaseTutorial* database =
            Snippets::Tutorial::DataBaseTutorial::Instance(*engine))
      database->OnUpgrade.Raise();
}

}  // namespace UPGRADE

CEREAL_REGISTER_TYPE_WITH_NAME(UPGRADE::StackUpgrade, "StackUpgrade")
CEREAL_REGISTER_DYNAMIC_INIT(patrol_stack_upgrade)
