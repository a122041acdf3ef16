/*
 * Turns a criminal into a prisoner in tow. OnEnter does the one-time work: it marks the arrest,
 * removes the bag, retunes the navigation agent from the officer's and puts on the handcuffs.
 * OnUpdate then steers by the distance to the officer alone, using the two handles stored on
 * entry. If either handle is empty, the frame is skipped.
 */
#include "criminals/ArrestedEnemyState.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "criminals/EnemyBaseFSM.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "player/PlayerDataComponent.h"
#include "player/items/ItemBaseComponent.h"
#include "player/items/ItemFactory.h"

void ArrestedEnemyState::OnEnter() {
  _enemy = GetFSM<EnemyBaseFSM>();
  EnemyBaseFSM* enemy = _enemy.Get();
  if (!enemy) return;
  PlayerDataComponent* officer = GameData() ? GameData()->PlayerData.Get() : nullptr;
  if (officer) _target = &officer->gameObject();
  enemy->MarkArrested();
  if (ItemBaseComponent* bag = enemy->Bag.Get()) enemy->engine().Destroy(bag->gameObject());
  if (engine::NavMeshAgent* agent = enemy->Agent()) {
    // The same distance decides in OnUpdate between running and standing, so the agent's stopping
    // point and the change of animation stay in step.
    agent->stoppingDistance = _stopDistanceToTarget;
    // Drops the route it was on when caught, so it does not carry on towards the old destination.
    agent->ResetPath();
    agent->radius = RADIUS;
    if (engine::NavMeshAgent* officerAgent =
            officer ? officer->GetComponent<engine::NavMeshAgent>() : nullptr) {
      // Taken once: a later speed upgrade of the officer does not reach prisoners already in tow.
      agent->speed = officerAgent->speed - SPEED_BELOW_OFFICER;
      // The agent's scale ends at 99; past it a prisoner would be refused by the crowd.
      agent->avoidancePriority = std::min(officerAgent->avoidancePriority + PRIORITY_BELOW_OFFICER, 99);
    }
  }
  if (ItemFactory* items = GameConfig() ? GameConfig()->ItemFactory() : nullptr)
    enemy->Handcuffs = &items->Get(ItemType::Handcuffs, enemy->gameObject());
}

void ArrestedEnemyState::OnUpdate() {
  EnemyBaseFSM* enemy = _enemy.Get();
  engine::GameObject* target = _target.Get();
  if (!enemy || !target) return;
  const glm::vec3 officer = target->transform().position();
  if (glm::distance(enemy->transform().position(), officer) > _stopDistanceToTarget) {
    // The destination is set anew each frame because the officer keeps moving. At exactly the stop
    // distance the prisoner already counts as close enough and idles.
    enemy->MoveTarget(officer);
    enemy->StartAnimation("Running Prisoner");
  } else {
    enemy->StartAnimation("Idle Prisoner");
  }
}
