#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "framework/records/GameplayTypes.h"
#include "framework/records/RecordObject.h"
#include "framework/records/RegionType.h"

namespace Morvane {

// The run-time record of the current scene: its key objects and a few counters. Made empty
// at every scene start, filled by the systems as they initialise, never saved. Scene objects
// are held by handle, since criminals and zones come and go.
class GameData : public RecordObject {
 public:
  float TargetExperience = 0.0f;
  std::int32_t CurrentCountCoughtCriminals = 0;
  bool IsVibrate = false;
  engine::Joystick* Joystick = nullptr;  // the input module's stick; lives as long as the engine
  engine::Handle<PlayerDataComponent> PlayerData;
  engine::Handle<EnemyBaseFSM> PlayerInteractsWithEnemy;
  engine::Handle<engine::VirtualCamera> CameraPlayer;
  engine::Handle<PoliceStationComponent> PoliceStation;
  std::vector<engine::Handle<RegionLevelComponent>> RegionsLevel;
  std::vector<engine::Handle<EnemyBaseFSM>> EnemysFree;
  std::vector<engine::Handle<PartLevelComponent>> PartsLevel;
  std::map<RegionType, std::vector<glm::vec3>> RegionAIPoints;
  std::vector<engine::Handle<CameraSwitcherComponent>> Cameras;
  std::vector<engine::Handle<BuyComponent>> BuyComponents;

  void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace Morvane
