#include "framework/records/GameData.h"

#include "cameras/CameraSwitcherComponent.h"
#include "city/RegionLevelComponent.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/PartLevelComponent.h"
#include "engine/camera/VirtualCamera.h"
#include "player/PlayerDataComponent.h"
#include "station/PoliceStationComponent.h"

namespace Morvane {

// The inspector sees every field whose class the reflection can name here. Reference fields
// to gameplay classes join the list in this file once their headers exist (reflection needs
// the complete class); the joystick is not an engine object and has no reference slot.
void GameData::VisitFields(engine::FieldVisitor& visitor) {
  RecordObject::VisitFields(visitor);
  ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, visitor, TargetExperience, CurrentCountCoughtCriminals, IsVibrate,
                  PlayerData, PlayerInteractsWithEnemy, CameraPlayer, PoliceStation, RegionsLevel, EnemysFree,
                  PartsLevel, RegionAIPoints, Cameras)
}

}  // namespace Morvane
