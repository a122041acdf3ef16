#include "framework/records/GameData.h"

#include "engine/camera/VirtualCamera.h"
#include "framework/records/GameplayField.h"

namespace Morvane {

// The inspector sees every field whose class the reflection can name. A reference to a
// gameplay class goes through MORVANE_VISIT_GAMEPLAY_FIELD, and the folder defining the class
// instantiates it; the joystick is not an engine object and has no reference slot.
void GameData::VisitFields(engine::FieldVisitor& visitor) {
  RecordObject::VisitFields(visitor);
  ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, visitor, TargetExperience, CurrentCountCoughtCriminals, IsVibrate)
  ENGINE_FOR_EACH(MORVANE_VISIT_GAMEPLAY_FIELD, visitor, PlayerData, PlayerInteractsWithEnemy)
  ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, visitor, CameraPlayer)
  ENGINE_FOR_EACH(MORVANE_VISIT_GAMEPLAY_FIELD, visitor, PoliceStation, RegionsLevel, EnemysFree, PartsLevel)
  ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, visitor, RegionAIPoints)
  ENGINE_FOR_EACH(MORVANE_VISIT_GAMEPLAY_FIELD, visitor, Cameras, BuyComponents)
}

}  // namespace Morvane
