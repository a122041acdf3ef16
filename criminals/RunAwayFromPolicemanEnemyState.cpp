#include "criminals/RunAwayFromPolicemanEnemyState.h"

#include <optional>

#include <glm/geometric.hpp>

#include "criminals/AIEnemySystem.h"
#include "criminals/EnemyBaseFSM.h"
#include "engine/core/Engine.h"
#include "framework/bootstrap/Bootstrap.h"

void RunAwayFromPolicemanEnemyState::OnEnter() {
  _enemy = GetFSM<EnemyBaseFSM>();
  EnemyBaseFSM* enemy = _enemy.Get();
  if (!enemy) return;
  _pointMove = enemy->transform().position();
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(enemy->engine()))
    _aiEnemy = bootstrap->GetSystem<AIEnemySystem>();
  // Without a flight point (its region's points are not laid yet) it stays put: the point
  // is where it stands, so it turns idle again at once.
  if (AIEnemySystem* ai = _aiEnemy.Get())
    if (std::optional<glm::vec3> point = ai->GetSafePoint(*enemy)) _pointMove = *point;
}

void RunAwayFromPolicemanEnemyState::OnUpdate() {
  EnemyBaseFSM* enemy = _enemy.Get();
  if (!enemy) return;
  enemy->MoveTarget(_pointMove);
  enemy->StartAnimation("Run");
  if (glm::distance(enemy->transform().position(), _pointMove) <= ARRIVE_DISTANCE)
    enemy->EditState(enemy->Idle());
}
