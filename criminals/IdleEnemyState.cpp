/*
 * Plays the standing animation and drops the agent's path, so a criminal that was running does not
 * go on to its old target.
 */
#include "criminals/IdleEnemyState.h"

#include "criminals/EnemyBaseFSM.h"
#include "engine/nav/NavMeshAgent.h"

void IdleEnemyState::OnEnter() {
  EnemyBaseFSM* enemy = GetFSM<EnemyBaseFSM>();
  if (!enemy) return;
  enemy->StartAnimation("Idle");
  if (engine::NavMeshAgent* agent = enemy->Agent()) agent->ResetPath();
}
