#include "autopilot/Sight.h"

#include "city/TriggerZoneComponent.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/HPCharacter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameData.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "player/StackCharacterComponent.h"
#include "station/PoliceStationComponent.h"

namespace autopilot {

const Sight& Eyes::Look() {
  Sight& s = sight_;
  s.time = engine_.time().time;
  s.officer = nullptr;
  s.activity = OfficerActivity::Absent;
  s.carried = 0;
  s.capacity = 0;
  s.engaged = nullptr;
  s.atLarge.clear();
  const engine::NavMesh* nav = engine_.FindModule<engine::NavMesh>();
  s.nav = nav && nav->IsBuilt() ? nav : nullptr;

  const Morvane::Bootstrap* boot = Morvane::Bootstrap::Instance(engine_);
  Morvane::GameData* data = boot ? boot->GameData() : nullptr;
  if (!data) return s;
  if (PlayerDataComponent* officer = data->PlayerData.Get()) LookAtOfficer(*officer);
  s.engaged = data->PlayerInteractsWithEnemy.Get();
  for (const auto& handle : data->EnemysFree) {
    EnemyBaseFSM* criminal = handle.Get();
    if (!criminal || criminal->IsArrested() || criminal->InPrison()) continue;
    const HPCharacter* hp = criminal->HPCharacter();
    s.atLarge.push_back({criminal, criminal->transform().position(), hp && hp->IsStunned()});
  }
  s.station = Station();
  return s;
}

void Eyes::LookAtOfficer(PlayerDataComponent& officer) {
  Sight& s = sight_;
  s.officer = &officer;
  s.officerPosition = officer.transform().position();
  if (const StackCharacterComponent* stack = officer.Stack()) {
    s.carried = static_cast<std::int32_t>(stack->Items().size());
    s.capacity = stack->MaxItemInStack();
  }
  const PlayerFSM* fsm = officer.PlayerFSM();
  if (!fsm || !fsm->CurrentState()) {
    s.activity = OfficerActivity::Starting;
  } else if (fsm->IsInStateOf(fsm->Arrest())) {
    s.activity = OfficerActivity::Arresting;
  } else if (fsm->IsInStateOf(fsm->Attack())) {
    s.activity = OfficerActivity::Attacking;
  } else if (fsm->IsInStateOf(fsm->Move())) {
    s.activity = OfficerActivity::Moving;
  } else {
    s.activity = OfficerActivity::Idle;
  }
}

glm::vec3 Eyes::Station() {
  // The prison pad is where a delivery happens; the station's entrance is the next best
  // thing; without either, the default city's pad.
  if (const TriggerZoneComponent* zone = prisonZone_.Get(); zone && zone->gameObject().activeInHierarchy())
    return zone->transform().position();
  if (sight_.time >= nextStationSearch_) {
    nextStationSearch_ = sight_.time + STATION_SEARCH_SECONDS;
    for (TriggerZoneComponent* zone : engine_.scene().FindObjectsOfType<TriggerZoneComponent>()) {
      if (zone->Zone() != ZoneType::Prison) continue;
      prisonZone_ = zone;
      return zone->transform().position();
    }
    const Morvane::Bootstrap* boot = Morvane::Bootstrap::Instance(engine_);
    if (boot && boot->GameData()) policeStation_ = boot->GameData()->PoliceStation;
  }
  if (const PoliceStationComponent* station = policeStation_.Get()) {
    if (const auto* trigger = station->PoliceStationTrigger()) return trigger->transform().position();
    return station->transform().position();
  }
  return DEFAULT_STATION;
}

}  // namespace autopilot
