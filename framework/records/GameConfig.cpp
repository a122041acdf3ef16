#include "framework/records/GameConfig.h"

#include "framework/records/GameplayField.h"

namespace Morvane {

// Content sets these by name. The factory and bone references name gameplay classes, so they
// go through MORVANE_VISIT_GAMEPLAY_FIELD.
void GameConfig::VisitFields(engine::FieldVisitor& visitor) {
  Asset::VisitFields(visitor);
  ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, visitor, _timeArrest, _safeZoneForEnemy, _countPointsBetweenCorners,
                  _countPointsInRegion, _editSkinPlayerLevel, _pricePerEnemy, _timeLoadingWeapon,
                  _updateCrimeRateWorkingDay, _experienceForEnemy, _firstExperienceTarget, _experiencePercent,
                  _firstTargetDay, _addCountToTargetDay, _experienceReward, _moneyReward)
  ENGINE_FOR_EACH(MORVANE_VISIT_GAMEPLAY_FIELD, visitor, _enemyFactory, _playerFactory, _eventLevelFactory,
                  _itemFactory, _boneCharacter)
}

}  // namespace Morvane
