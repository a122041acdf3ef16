/*
 * Builds the per-frame picture of the scene that the goal layer decides from. Look clears one
 * reused Sight, then fills it from the game data, the zones and panel rows it keeps handles to,
 * and the UI. Officer, criminals and pads are read every frame; after that either the result
 * screen is read, or the upgrade rows followed by the tutorial arrow. The arrow step relies on the
 * money and the rows already gathered. Button lookups share FindButtons and its scratch lists, so
 * each caller copies its results out before the next lookup.
 */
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

// Ties keep the earlier row, since a later one must be strictly cheaper. With money 50 and prices
// 60, 50, 50 it returns the second row. The pointer leads into `upgrades`, which the next Look
// clears, so it must not be kept across frames.
const SeenUpgrade* Sight::CheapestAffordable() const {
  const SeenUpgrade* best = nullptr;
  for (const SeenUpgrade& u : upgrades) {
    // As the game compares: a price above the money is out of reach.
    if (u.price > static_cast<float>(money)) continue;
    if (!best || u.price < best->price) best = &u;
  }
  return best;
}

// Brain looks the tapped row up again through this and takes a higher level as proof that the tap
// bought something. Null when no row of that type was listed this frame.
const SeenUpgrade* Sight::Upgrade(UpgradeType type) const {
  for (const SeenUpgrade& u : upgrades)
    if (u.type == type) return &u;
  return nullptr;
}

// `buttons` asks for the upgrade rows' buttons to be located as well, which takes a walk of the UI
// tree. The result refers to the one Sight that every call overwrites.
const Sight& Eyes::Look(bool buttons) {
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
  s.upgradePad = {};
  s.upgradePanelOpen = false;
  s.upgrades.clear();
  s.dayOver = false;
  s.collect = {};
  s.guide = {};
  const engine::NavMesh* nav = engine_.FindModule<engine::NavMesh>();
  s.nav = nav && nav->IsBuilt() ? nav : nullptr;

  Morvane::Bootstrap* boot = Morvane::Bootstrap::Instance(engine_);
  Morvane::GameData* data = boot ? boot->GameData() : nullptr;
  // The officer's and the station's positions were not cleared above, so here they still hold
  // earlier values; a null `officer` tells the caller not to use them.
  if (!data) return s;
  if (const Morvane::PlayerData* player = boot->PlayerData()) s.money = player->Money;
  if (PlayerDataComponent* officer = data->PlayerData.Get()) LookAtOfficer(*officer);
  s.engaged = data->PlayerInteractsWithEnemy.Get();
  for (const auto& handle : data->EnemysFree) {
    EnemyBaseFSM* criminal = handle.Get();
    // The free list can still hold dead handles and criminals already caught. Stunned ones stay in
    // with a flag: Brain does not pick them as new targets but still has to find the one it is
    // after.
    if (!criminal || criminal->IsArrested() || criminal->InPrison()) continue;
    const HPCharacter* hp = criminal->HPCharacter();
    s.atLarge.push_back({criminal, criminal->transform().position(), hp && hp->IsStunned()});
  }
  FindZones();
  s.station = Station();
  if (const TriggerZoneComponent* pad = endOfDayZone_.Get())
    s.endOfDay = {pad->gameObject().activeInHierarchy(), pad->transform().position()};
  if (const TriggerZoneComponent* pad = upgradeZone_.Get())
    s.upgradePad = {pad->gameObject().activeInHierarchy(), pad->transform().position()};
  s.dayOver = boot->GetCurrentGamestateID() == Morvane::GameStateID::Result;
  if (s.dayOver) {
    LookAtResult();
  } else {
    // Must come before LookAtGuide, which takes the lesson's price from the rows listed here.
    LookAtUpgrades(buttons);
    LookAtGuide();
  }
  return s;
}

// Without a stack component, carried and capacity keep the zeros set by Look.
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
    // Any state other than the three tested lands here, and Brain treats Idle like Moving: he is
    // free to take a new order.
    s.activity = OfficerActivity::Idle;
  }
}

void Eyes::FindZones() {
  // The first row's handle stands for the whole list: once it is dead, all rows are dropped and
  // gathered again below.
  const bool rowsThere = !upgradeRows_.empty() && upgradeRows_.front().Get();
  if (prisonZone_.Get() && endOfDayZone_.Get() && upgradeZone_.Get() && rowsThere && hud_.Get()) return;
  // Scene-wide searches are spaced out, because something that is missing for good would otherwise
  // trigger one every frame. The time compared is the one Look stored at its start.
  if (sight_.time < nextZoneSearch_) return;
  nextZoneSearch_ = sight_.time + STATION_SEARCH_SECONDS;
  // Switched-off pads count: the end-of-day pad is hidden until the plan is met.
  for (TriggerZoneComponent* zone : engine_.scene().FindObjectsOfType<TriggerZoneComponent>(true)) {
    // A handle that is still alive is left alone, so with several zones of one kind the first one
    // found is kept until it goes away.
    if (zone->Zone() == ZoneType::Prison && !prisonZone_.Get()) prisonZone_ = zone;
    if (zone->Zone() == ZoneType::WorkingDay && !endOfDayZone_.Get()) endOfDayZone_ = zone;
    if (zone->Zone() == ZoneType::Upgrade && !upgradeZone_.Get()) upgradeZone_ = zone;
  }
  if (!hud_.Get()) hud_ = engine_.scene().FindObjectOfType<GameUI>(true);
  if (!rowsThere) {
    upgradeRows_.clear();
    for (UPGRADE::UIBaseUpgrade* row : engine_.scene().FindObjectsOfType<UPGRADE::UIBaseUpgrade>(true))
      upgradeRows_.emplace_back(row);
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
  const engine::UIButton* button = screen ? screen->Next() : nullptr;
  if (!button) return;
  wanted_.assign(1, button);
  // One entry goes in, so exactly one comes out and front() is valid even if the button is not
  // drawn.
  FindButtons(wanted_, found_);
  sight_.collect = found_.front();
}

void Eyes::LookAtUpgrades(bool buttons) {
  Sight& s = sight_;
  for (const auto& handle : upgradeRows_) {
    const UPGRADE::UIBaseUpgrade* row = handle.Get();
    const UPGRADE::BaseUpgrade* upgrade = row ? row->UpgradeBase() : nullptr;
    if (!upgrade) continue;
    s.upgrades.push_back(
        {upgrade->UpgradeType(), upgrade->CurrentPriceUpgrade(), upgrade->CurrentLevelUpgrade(), {}});
  }
  const GameUI* hud = hud_.Get();
  const engine::GameObject* panel = hud ? hud->UpgradePanel() : nullptr;
  s.upgradePanelOpen = panel && panel->activeInHierarchy();
  if (!s.upgradePanelOpen || !buttons) return;
  wanted_.clear();
  // Skips the same rows as the loop above, so entry i of `wanted_` belongs to `upgrades[i]`. A
  // filter changed in one loop but not the other would pair prices with the wrong buttons.
  for (const auto& handle : upgradeRows_) {
    const UPGRADE::UIBaseUpgrade* row = handle.Get();
    if (row && row->UpgradeBase()) wanted_.push_back(row->UpgradeButton());
  }
  FindButtons(wanted_, found_);
  for (std::size_t i = 0; i < s.upgrades.size() && i < found_.size(); ++i) s.upgrades[i].buy = found_[i];
}

// `out` gets one entry per requested button, in the same order, and null buttons are allowed. It
// works in two passes: the tree walk finds where each button is drawn, then a hit test at that
// spot decides whether it can be pressed.
void Eyes::FindButtons(const std::vector<const engine::UIButton*>& buttons, std::vector<SeenButton>& out) {
  out.assign(buttons.size(), SeenButton{});
  shown_.assign(buttons.size(), false);
  bool any = false;
  for (const engine::UIButton* b : buttons)
    any = any || (b && b->enabled() && b->interactable() && b->gameObject().activeInHierarchy());
  // With no button able to take a press, the tree walk is skipped and the entries stay at their
  // defaults.
  if (!any) return;
  // Where each is drawn now; pressable only if a finger there would reach it.
  engine::UITree::Walk(engine_, engine::UITree::ScreenSize(engine_), engine::Camera::Main(engine_.scene()),
                       [&](const engine::UINode& node) {
                         if (!node.onScreen || node.quad.Width() <= 0.0f || node.quad.Height() <= 0.0f)
                           return;
                         for (std::size_t i = 0; i < buttons.size(); ++i)
                           if (buttons[i] && node.object == &buttons[i]->gameObject()) {
                             out[i].at = node.quad.Center();
                             shown_[i] = true;
                           }
                       });
  auto& events = engine_.Module<engine::UIEventSystem>();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const engine::UIButton* b = buttons[i];
    // `shown_` is set for non-null buttons only, so `b` can be dereferenced once that test has
    // passed.
    if (!shown_[i] || !b->enabled() || !b->interactable()) continue;
    const engine::UIEventSystem::Hit hit = events.HitTest(out[i].at);
    // Something drawn over the button's centre becomes the hit target instead, and the button then
    // counts as not pressable even though its position is known.
    out[i].pressable = hit.target == b && hit.interactable;
  }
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
  // A target may be a criminal, a zone or neither. Brain checks the criminal first and otherwise
  // walks to the position, with special handling for the zone kind.
  g.criminal = target->GetComponent<EnemyBaseFSM>();
  if (const TriggerZoneComponent* zone = target->GetComponent<TriggerZoneComponent>()) g.zone = zone->Zone();
  if (g.zone != ZoneType::Upgrade) return;
  // The lesson is about carrying one more criminal: the capacity row of the panel.
  for (const SeenUpgrade& row : sight_.upgrades) {
    if (row.type != UpgradeType::Stack) continue;
    // A price equal to the money counts as affordable, the same rule as in CheapestAffordable.
    g.lessonAffordable = row.price <= static_cast<float>(sight_.money);
    break;
  }
  const GameUI* hud = hud_.Get();
  const engine::GameObject* backdrop = hud ? hud->BlackBackgroundUpgrade() : nullptr;
  // The lesson's button is looked for only while the dark backdrop is up; until then Brain just
  // walks to the pad.
  if (!backdrop || !backdrop->activeInHierarchy()) return;
  for (const auto& handle : upgradeRows_) {
    const UPGRADE::UIBaseUpgrade* row = handle.Get();
    if (!row || row->UpgradeType() != UpgradeType::Stack) continue;
    // This lookup does not depend on the `buttons` flag of Look. It reuses the scratch lists,
    // whose earlier results are already copied into `upgrades`.
    wanted_.assign(1, row->UpgradeButton());
    FindButtons(wanted_, found_);
    g.lessonButton = found_.front();
    return;
  }
}

}  // namespace autopilot
