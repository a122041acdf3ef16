#include "city/upgrades/StackUpgrade.h"

#include "framework/records/GameData.h"
#include "player/PlayerDataComponent.h"

namespace UPGRADE {

void StackUpgrade::OnUpgrade() {
  PlayerDataComponent* officer = GameData ? GameData->PlayerData.Get() : nullptr;
  if (StackCharacterComponent* stack = officer ? officer->Stack() : nullptr)
    stack->AddPlaceInStack(_addPlaceInStack);
  UpdateUIData();
  // The onboarding hears of the purchase here once the tutorial exists.
}

}  // namespace UPGRADE

CEREAL_REGISTER_TYPE_WITH_NAME(UPGRADE::StackUpgrade, "StackUpgrade")
CEREAL_REGISTER_DYNAMIC_INIT(patrol_stack_upgrade)
