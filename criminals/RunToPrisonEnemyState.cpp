/*
 * Looks up the cell once on entry, then sends the criminal towards it on each update. Coming
 * within ARRIVE_DISTANCE sets off the arrival work: cuffs and bag are destroyed, the enemy is
 * marked and turned idle, and the jailing is signalled.
 */
#include "criminals/RunToPrisonEnemyState.h"

#include <glm/geometric.hpp>

#include "criminals/AIEnemySystem.h"
#include "criminals/EnemyBaseFSM.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/signals/SignalBus.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/signals/CriminalIsJailedSignal.h"
#include "player/items/ItemBaseComponent.h"

void RunToPrisonEnemyState::OnEnter() {
  _enemy = GetFSM<EnemyBaseFSM>();
  EnemyBaseFSM* enemy = _enemy.Get();
  if (!enemy) return;
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(enemy->engine()))
    _target = bootstrap->GetSystem<AIEnemySystem>()->GetPirsonPoint();
  enemy->StartAnimation("Running Prisoner");
  if (engine::NavMeshAgent* agent = enemy->Agent()) agent->radius = RADIUS;
}

void RunToPrisonEnemyState::OnUpdate() {
  EnemyBaseFSM* enemy = _enemy.Get();
  engine::GameObject* target = _target.Get();
  if (!enemy || !target) return;
  const glm::vec3 cell = target->transform().position();
  // HasBeenLeft() keeps the arrival work from running again after the switch to idle below.
  if (!HasBeenLeft() && glm::distance(enemy->transform().position(), cell) <= ARRIVE_DISTANCE) {
    engine::Engine& e = enemy->engine();
    if (ItemBaseComponent* cuffs = enemy->Handcuffs.Get()) e.Destroy(cuffs->gameObject());
    if (ItemBaseComponent* bag = enemy->Bag.Get()) e.Destroy(bag->gameObject());
    // The mark and the switch to idle come before the signal, so whoever handles it finds the
    // enemy already counted as a prisoner.
    enemy->MarkInPrison();
    enemy->EditState(enemy->Idle());
    e.Module<engine::SignalBus>().Get<CriminalIsJailedSignal>().Dispatch();
  }
  // Also in the frame of arrival, after the idle state stopped it: it walks on into the cell.
  enemy->MoveTarget(cell);
}
