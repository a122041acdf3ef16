#include "framework/records/GameConfig.h"

#include "criminals/EnemyFactory.h"
#include "player/PlayerFactory.h"
#include "player/items/BoneCharacterConfig.h"
#include "player/items/ItemFactory.h"

namespace Morvane {

// Content sets these by name. The factory and bone references join this list here once their
// classes exist (a reference slot needs the complete class).
void GameConfig::VisitFields(engine::FieldVisitor& visitor) {
  Asset::VisitFields(visitor);
  ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, visitor, _timeArrest, _safeZoneForEnemy, _countPointsBetweenCorners,
                  _countPointsInRegion, _editSkinPlayerLevel, _pricePerEnemy, _timeLoadingWeapon,
                  _updateCrimeRateWorkingDay, _experienceForEnemy, _firstExperienceTarget, _experiencePercent,
                  _firstTargetDay, _addCountToTargetDay, _experienceReward, _moneyReward, _enemyFactory,
                  _playerFactory, _itemFactory, _boneCharacter)
}

}  // namespace Morvane
