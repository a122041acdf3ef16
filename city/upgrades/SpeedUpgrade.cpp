/*
 * Raises the speed of the officer's agent by a fixed step per level. Initialize runs OnInit first,
 * then OnUpgrade once for each level already bought.
 */
#include "city/upgrades/SpeedUpgrade.h"

#include <cmath>

#include "framework/records/GameData.h"
#include "player/PlayerDataComponent.h"

namespace UPGRADE {

void SpeedUpgrade::OnInit() {
  const PlayerDataComponent* officer = GameData ? GameData->PlayerData.Get() : nullptr;
  _agent = officer ? officer->GetComponent<engine::NavMeshAgent>() : nullptr;
}

void SpeedUpgrade::OnUpgrade() {
  // Steps add up: three levels at 0.1 give 0.3 more speed.
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->speed += _addSpeed;
}

bool SpeedUpgrade::IsValid() const {
  return BaseUpgrade::IsValid() && std::isfinite(_addSpeed);
}

}  // namespace UPGRADE

CEREAL_REGISTER_TYPE_WITH_NAME(UPGRADE::SpeedUpgrade, "SpeedUpgrade")
CEREAL_REGISTER_DYNAMIC_INIT(patrol_speed_upgrade)
