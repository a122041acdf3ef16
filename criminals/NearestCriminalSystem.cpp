/*
 * Separates choosing a target from following it. FindNearestCriminal stores the choice, first when
 * the delayed routine from OnInit runs it, and OnUpdate only passes the stored target's current
 * position to the pointer.
 */
#include "criminals/NearestCriminalSystem.h"

#include <optional>

#include <glm/geometric.hpp>

#include "criminals/EnemyBaseFSM.h"
#include "player/PlayerDataComponent.h"

void NearestCriminalSystem::OnInit() {
  StartRoutine(FindAfterDelay());
}

engine::Routine NearestCriminalSystem::FindAfterDelay() {
  co_await engine::WaitForSeconds{DELAY_FIRST_TARGET};
  FindNearestCriminal();
}

void NearestCriminalSystem::OnUpdate() {
  engine::GameObject* target = _target.Get();
  // Until the first search, or after one that found nobody, the pointer gets no new position.
  if (!target) return;
  if (TrackingTargetUIComponent* pointer = screen ? screen->TrackingUI() : nullptr)
    pointer->TrackingTarget(target->transform().position());
}

void NearestCriminalSystem::FindNearestCriminal() {
  PlayerDataComponent* officer = game ? game->PlayerData.Get() : nullptr;
  if (!officer) {
    _target = nullptr;
    return;
  }
  const glm::vec3 from = officer->transform().position();
  // Left empty until a criminal qualifies, which tells "none" apart from a distance of 0.
  std::optional<float> nearest;
  for (const engine::Handle<EnemyBaseFSM>& free : game->EnemysFree) {
    const EnemyBaseFSM* criminal = free.Get();
    if (!criminal || criminal->IsArrested()) continue;
    const float d = glm::distance(criminal->transform().position(), from);
    if (!nearest || d < *nearest) nearest = d;
  }
  // Cleared before the early return, so a search without a result does not keep the previous
  // target.
  _target = nullptr;
  if (!nearest) return;
  for (const engine::Handle<EnemyBaseFSM>& free : game->EnemysFree) {
    EnemyBaseFSM* criminal = free.Get();
    if (!criminal || criminal->IsArrested()) continue;
    // The second pass takes the first criminal at the smallest distance: with 7, 4 and 4 in the
    // list, the second one is chosen.
    if (glm::distance(criminal->transform().position(), from) <= *nearest) {
      _target = &criminal->gameObject();
      return;
    }
  }
}
