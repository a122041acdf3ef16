/*
 * Runs the count of a working day from its plan to its end. Jailings raise the count in the game
 * data, the plan sits in the player data, and both the HUD and the pad are refreshed from those
 * two numbers whenever either changes here. The pad itself is learned from its zone's start
 * report, so OnInit has to be listening before the zone starts.
 */
#include "city/WorkingDaySystem.h"

#include <string>

#include "city/TriggerZoneComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/signals/CriminalIsJailedSignal.h"
#include "framework/signals/FinishWorkingDaySignal.h"
#include "framework/signals/ZoneTriggerSignal.h"

void WorkingDaySystem::OnInit() {
  if (engine::UIImage* fill = screen ? screen->CaughtCriminals() : nullptr) fill->SetFillAmount(0.0f);
  auto& bus = engine().Module<engine::SignalBus>();
  bus.Get<CriminalIsJailedSignal>().AddListener(this, &WorkingDaySystem::OnCriminalIsJailed, 0);
  bus.Get<FinishWorkingDaySignal>().AddListener(this, &WorkingDaySystem::OnFinishWorkingDay, 0);
  bus.Get<ZoneTriggerSignal>().AddListener(this, &WorkingDaySystem::OnZoneTrigger, 0);
  subscribed_ = true;
  // The listeners are in place before the plan is fixed, so a pad that reports meanwhile is known
  // when SetPlan checks it.
  StartRoutine(SetPlan());
}

void WorkingDaySystem::OnDestroy() {
  // A bus that was cleared at restart has forgotten us already; asking would make new signals.
  auto& bus = engine().Module<engine::SignalBus>();
  if (!subscribed_) return;
  if (bus.Has<CriminalIsJailedSignal>())
    bus.Get<CriminalIsJailedSignal>().RemoveListener(this, &WorkingDaySystem::OnCriminalIsJailed);
  if (bus.Has<FinishWorkingDaySignal>())
    bus.Get<FinishWorkingDaySignal>().RemoveListener(this, &WorkingDaySystem::OnFinishWorkingDay);
  if (bus.Has<ZoneTriggerSignal>())
    bus.Get<ZoneTriggerSignal>().RemoveListener(this, &WorkingDaySystem::OnZoneTrigger);
  subscribed_ = false;
}

engine::Routine WorkingDaySystem::SetPlan() {
  co_await engine::WaitForSeconds{DELAY_SET_PLAN};
  player->TargetCoughtCriminals = static_cast<std::int32_t>(game->EnemysFree.size());
  UpdateUI();
  CheckImplementationOfPlan();
}

void WorkingDaySystem::OnZoneTrigger(ZoneType zoneType, TriggerStateType triggerState,
                                     TriggerZoneComponent* triggerZone) {
  // Only remembered here: the pad is shown or hidden at the next plan check, after SetPlan or a
  // jailing.
  if (zoneType == ZoneType::WorkingDay && triggerState == TriggerStateType::Start)
    _workingDay = engine::Handle<TriggerZoneComponent>(triggerZone);
}

void WorkingDaySystem::OnCriminalIsJailed() {
  game->CurrentCountCoughtCriminals += 1;
  UpdateUI();
  CheckImplementationOfPlan();
}

void WorkingDaySystem::OnFinishWorkingDay() {
  // A day ends once: the officer may step off the full ring and back on while the result
  // shows, and that must not count the day again.
  if (finished_ || !PlanMet()) return;
  // Set before the state change and the save, so a finish signal raised during either finds the
  // day already ended.
  finished_ = true;
  player->DayWorking += 1;
  Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine());
  if (!bootstrap) return;
  bootstrap->ChangeGameState(Morvane::GameStateID::Result);
  bootstrap->SaveGame();
}

void WorkingDaySystem::UpdateUI() {
  if (!screen) return;
  // With 3 jailed of a plan of 12 the bar stands at 0.25 and the text reads 3/12; the casts keep
  // the division from dropping to 0.
  const std::int32_t jailed = game->CurrentCountCoughtCriminals;
  const std::int32_t plan = player->TargetCoughtCriminals;
  // A day without a plan is met from the start, so its bar reads full.
  if (engine::UIImage* fill = screen->CaughtCriminals())
    fill->SetFillAmount(plan > 0 ? static_cast<float>(jailed) / static_cast<float>(plan) : 1.0f);
  if (engine::UIText* text = screen->ResultCaughtCriminals())
    text->SetText(std::to_string(jailed) + "/" + std::to_string(plan));
}

void WorkingDaySystem::CheckImplementationOfPlan() {
  if (TriggerZoneComponent* pad = _workingDay.Get()) pad->gameObject().SetActive(PlanMet());
}

// Jailing more than the plan still counts as met, and a plan of 0 is met with nobody jailed.
bool WorkingDaySystem::PlanMet() const {
  return game->CurrentCountCoughtCriminals >= player->TargetCoughtCriminals;
}
