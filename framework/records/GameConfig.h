/*
 * Holds tuning values that other code reads through const getters. There are no setters: values
 * change only through VisitFields, which hands the fields to a visitor by name. The gameplay
 * classes are merely declared here, so a caller needs their full definitions before using the
 * returned pointers. Those return types carry a leading :: because each getter has the same name
 * as its class and would hide it.
 */
#pragma once
#include <cstdint>

#include "engine/core/Asset.h"
#include "framework/records/GameplayTypes.h"

namespace Morvane {

// The designers' tuning of the game. Read-only at run time: the fields are private and each
// has a property of the same name without the underscore.
class GameConfig final : public engine::Asset {
 public:
  float TimeArrest() const { return _timeArrest; }
  float SafeZoneForEnemy() const { return _safeZoneForEnemy; }
  std::int32_t CountPointsInRegion() const { return _countPointsInRegion; }
  std::int32_t CountPointsBetweenCorners() const { return _countPointsBetweenCorners; }
  std::int32_t EditSkinPlayerLevel() const { return _editSkinPlayerLevel; }
  std::int32_t PricePerEnemy() const { return _pricePerEnemy; }
  std::int32_t UpdateCrimeRateWorkingDay() const { return _updateCrimeRateWorkingDay; }
  std::int32_t ExperienceForEnemy() const { return _experienceForEnemy; }
  std::int32_t FirstExperienceTarget() const { return _firstExperienceTarget; }
  float ExperiencePercent() const { return _experiencePercent; }
  std::int32_t ExperienceReward() const { return _experienceReward; }
  std::int32_t MoneyReward() const { return _moneyReward; }
  std::int32_t FirstTargetDay() const { return _firstTargetDay; }
  std::int32_t AddCountToTargetDay() const { return _addCountToTargetDay; }
  ::EnemyFactory* EnemyFactory() const { return _enemyFactory; }
  ::PlayerFactory* PlayerFactory() const { return _playerFactory; }
  ::EventLevelFactory* EventLevelFactory() const { return _eventLevelFactory; }
  ::ItemFactory* ItemFactory() const { return _itemFactory; }
  ::BoneCharacterConfig* BoneCharacter() const { return _boneCharacter; }
  float TimeLoadingWeapon() const { return _timeLoadingWeapon; }

  // A new field must also be added to the list in the definition, or visitors will not see it and
  // it keeps its initial value.
  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  // The initial values below stand until a visitor writes the field. This is the only number that
  // starts at zero; the factory and bone pointers start null and are not owned, as the class never
  // deletes them.
  float _timeArrest = 0.0f;
  float _safeZoneForEnemy = 5.0f;
  std::int32_t _countPointsBetweenCorners = 5;
  std::int32_t _countPointsInRegion = 50;
  std::int32_t _editSkinPlayerLevel = 2;
  std::int32_t _pricePerEnemy = 5;
  float _timeLoadingWeapon = 3.0f;
  std::int32_t _updateCrimeRateWorkingDay = 3;
  std::int32_t _experienceForEnemy = 1;
  std::int32_t _firstExperienceTarget = 10;
  float _experiencePercent = 50.0f;
  std::int32_t _firstTargetDay = 3;
  std::int32_t _addCountToTargetDay = 2;
  std::int32_t _experienceReward = 1;
  std::int32_t _moneyReward = 3;
  ::EnemyFactory* _enemyFactory = nullptr;
  ::PlayerFactory* _playerFactory = nullptr;
  ::EventLevelFactory* _eventLevelFactory = nullptr;
  ::ItemFactory* _itemFactory = nullptr;
  ::BoneCharacterConfig* _boneCharacter = nullptr;
};

}  // namespace Morvane
