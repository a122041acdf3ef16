/*
 * Halts the criminal's agent on entry by clearing its path and zeroing its speed; _speed carries
 * the old value over to OnExit, which gives it back.
 */
#include "criminals/StunnedEnemyState.h"

#include "criminals/EnemyBaseFSM.h"
#include "engine/nav/NavMeshAgent.h"

void StunnedEnemyState::OnEnter() {
  _enemy = GetFSM<EnemyBaseFSM>();
  EnemyBaseFSM* enemy = _enemy.Get();
  if (!enemy) return;
  enemy->StartAnimation("Dying");
  if (engine::NavMeshAgent* agent = enemy->Agent()) {
    agent->ResetPath();
    // Saved before it is zeroed, otherwise OnExit would restore 0.
    _speed = agent->speed;
    agent->speed = 0.0f;
  }
  if (Morvane::ParticleComponent* fx = enemy->FXStun()) fx->PlayParticle();
}

void StunnedEnemyState::OnExit() {
  EnemyBaseFSM* enemy = _enemy.Get();
  if (!enemy) return;
  if (engine::NavMeshAgent* agent = enemy->Agent()) agent->speed = _speed;
  if (Morvane::ParticleComponent* fx = enemy->FXStun()) fx->StopParticle();
}
