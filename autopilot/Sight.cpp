#include "autopilot/Sight.h"

#include "city/TriggerZoneComponent.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/HPCharacter.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UITree.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "player/StackCharacterComponent.h"
#include "station/PoliceStationComponent.h"
#include "tutorial/DataBaseTutorial.h"
#include "tutorial/LookAtTargetComponent.h"
#include "ui/FinishUI.h"
#include "ui/GameUI.h"
#include "ui/upgrades/UIBaseUpgrade.h"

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
  s.money = 0;
  s.endOfDay = {};
  s.dayOver = false;
  s.collect = {};
  s.guide = {};
  const engine::NavMesh* nav = engine_.FindModule<engine::NavMesh>();
  s.nav = nav && nav->IsBuilt() ? nav : nullptr;

  Morvane::Bootstrap* boot = Morvane::Bootstrap::Instance(engine_);
  Morvane::GameData* data = boot ? boot->GameData() : nullptr;
  if (!data) return s;
  if (const Morvane::PlayerData* player = boot->PlayerData()) s.money = player->Money;
  if (PlayerDataComponent* officer = data->PlayerData.Get()) LookAtOfficer(*officer);
  s.engaged = data->PlayerInteractsWithEnemy.Get();
  for (const auto& handle : data->EnemysFree) {
    EnemyBaseFSM* criminal = handle.Get();
    if (!criminal || criminal->IsArrested() || criminal->InPrison()) continue;
    const HPCharacter* hp = criminal->HPCharacter();
    s.atLarge.push_back({criminal, criminal->transform().position(), hp && hp->IsStunned()});
  }
  FindZones();
  s.station = Station();
  if (const TriggerZoneComponent* pad = endOfDayZone_.Get())
    s.endOfDay = {pad->gameObject().activeInHierarchy(), pad->transform().position()};
  s.dayOver = boot->GetCurrentGamestateID() == Morvane::GameStateID::Result;
  if (s.dayOver) LookAtResult();
  if (!s.dayOver) LookAtGuide();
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

void Eyes::FindZones() {
  if (prisonZone_.Get() && endOfDayZone_.Get()) return;
  if (sight_.time < nextZoneSearch_) return;
  nextZoneSearch_ = sight_.time + STATION_SEARCH_SECONDS;
  // Switched-off pads count: the end-of-day pad is hidden until the plan is met.
  for (TriggerZoneComponent* zone : engine_.scene().FindObjectsOfType<TriggerZoneComponent>(true)) {
    if (zone->Zone() == ZoneType::Prison && !prisonZone_.Get()) prisonZone_ = zone;
    if (zone->Zone() == ZoneType::WorkingDay && !endOfDayZone_.Get()) endOfDayZone_ = zone;
  }
  const Morvane::Bootstrap* boot = Morvane::Bootstrap::Instance(engine_);
  if (boot && boot->GameData()) policeStation_ = boot->GameData()->PoliceStation;
}

glm::vec3 Eyes::Station() {
  // The prison pad is where a delivery happens; the station's entrance is the next best
  // thing; without either, the default city's pad.
  if (const TriggerZoneComponent* zone = prisonZone_.Get(); zone && zone->gameObject().activeInHierarchy())
    return zone->transform().position();
  if (const PoliceStationComponent* station = policeStation_.Get()) {
    if (const auto* trigger = station->PoliceStationTrigger()) return trigger->transform().position();
    return station->transform().position();
  }
  return DEFAULT_STATION;
}

void Eyes::LookAtResult() {
  if (!result_.Get()) result_ = engine_.scene().FindObjectOfType<FinishUI>(true);
  const FinishUI* screen = result_.Get();
  engine::UIButton* button = screen ? screen->Next() : nullptr;
  if (!button || !button->enabled() || !button->interactable() || !button->gameObject().activeInHierarchy())
    return;
  // Where the button is drawn now; pressable only if a finger there would reach it.
  engine::Scene& scene = engine_.scene();
  const engine::GameObject* wanted = &button->gameObject();
  bool found = false;
  glm::vec2 at(0.0f);
  engine::UITree::Walk(engine_, engine::UITree::ScreenSize(engine_), engine::Camera::Main(scene),
                       [&](const engine::UINode& node) {
                         if (node.object != wanted || !node.onScreen) return;
                         found = node.quad.Width() > 0.0f && node.quad.Height() > 0.0f;
                         at = node.quad.Center();
                       });
  if (!found) return;
  const engine::UIEventSystem::Hit hit = engine_.Module<engine::UIEventSystem>().HitTest(at);
  if (hit.target == button && hit.interactable) sight_.collect = {true, at};
}

SeenButton Eyes::LessonButton(const engine::UIButton* button) const {
  if (!button || !button->enabled() || !button->interactable() || !button->gameObject().activeInHierarchy())
    return {};
  engine::Scene& scene = engine_.scene();
  const engine::GameObject* wanted = &button->gameObject();
  bool found = false;
  glm::vec2 at(0.0f);
  engine::UITree::Walk(engine_, engine::UITree::ScreenSize(engine_), engine::Camera::Main(scene),
                       [&](const engine::UINode& node) {
                         if (node.object != wanted || !node.onScreen) return;
                         found = node.quad.Width() > 0.0f && node.quad.Height() > 0.0f;
                         at = node.quad.Center();
                       });
  if (!found) return {};
  const engine::UIEventSystem::Hit hit = engine_.Module<engine::UIEventSystem>().HitTest(at);
  if (hit.target == button && hit.interactable) return {true, at};
  return {};
}

void Eyes::LookAtGuide() {
  const Snippets::Tutorial::DataBaseTutorial* database =
      Snippets::Tutorial::DataBaseTutorial::Instance(engine_);
  const Snippets::Tutorial::LookAtTargetComponent* arrow = database ? database->Arrow() : nullptr;
  if (!arrow || !arrow->enabled() || !arrow->gameObject().activeInHierarchy()) return;
  engine::GameObject* target = arrow->Target();
  // A pad hidden for the day cannot be stood on, whatever the arrow says.
  if (!target || !target->activeInHierarchy()) return;
  SeenGuide& g = sight_.guide;
  g.shown = true;
  g.position = target->transform().position();
  g.criminal = target->GetComponent<EnemyBaseFSM>();
  if (const TriggerZoneComponent* zone = target->GetComponent<TriggerZoneComponent>()) g.zone = zone->Zone();
  if (g.zone != ZoneType::Upgrade) return;
  // The lesson is about carrying one more criminal: the capacity entry of the panel.
  for (const UPGRADE::UIBaseUpgrade* entry :
       engine_.scene().FindObjectsOfType<UPGRADE::UIBaseUpgrade>(true)) {
    if (entry->UpgradeType() != UpgradeType::Stack) continue;
    const UPGRADE::BaseUpgrade* upgrade = entry->UpgradeBase();
    g.lessonAffordable = upgrade && upgrade->CurrentPriceUpgrade() <= static_cast<float>(sight_.money);
    const GameUI* hud = engine_.scene().FindObjectOfType<GameUI>(true);
    const engine::GameObject* backdrop = hud ? hud->BlackBackgroundUpgrade() : nullptr;
    if (backdrop && backdrop->activeInHierarchy()) g.lessonButton = LessonButton(entry->UpgradeButton());
    return;
  }
}

}  // namespace autopilot
