#include "criminals/AIEnemySystem.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "criminals/EnemyBaseFSM.h"
#include "criminals/HPCharacter.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "player/PlayerDataComponent.h"
#include "station/PoliceStationComponent.h"

namespace {

// The direction of a leg as the samples use it: none for a leg of no length.
glm::vec3 Direction(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  return length > 1e-5f ? d / length : glm::vec3(0.0f);
}

// Sample j of a leg; one formula for the list and the test, so both agree to the last bit.
glm::vec3 Sample(const glm::vec3& start, const glm::vec3& u, float step, int j) {
  return start + u * step * static_cast<float>(j);
}

}  // namespace

void AIEnemySystem::OnInit() {
  PlayerDataComponent* officer = game ? game->PlayerData.Get() : nullptr;
  _target = officer ? &officer->gameObject() : nullptr;
  _path.Clear();
}

bool AIEnemySystem::CheckEnemySafety(const glm::vec3& point, float safeDistance) const {
  const engine::GameObject* officer = _target.Get();
  // Nobody to run from: everywhere is safe.
  if (!officer) return true;
  return glm::distance(officer->transform().position(), point) >= safeDistance;
}

bool AIEnemySystem::LookingTargetAtUs(const engine::Transform& enemy) const {
  const engine::GameObject* officer = _target.Get();
  if (!officer) return false;
  glm::vec3 toOfficer = officer->transform().position() - enemy.position();
  toOfficer.y = 0.0f;
  // |angle| <= 90 degrees exactly when the two directions do not point apart; the dot
  // product says so without the rounding of an arc cosine at the boundary.
  return glm::dot(enemy.forward(), toOfficer) >= 0.0f;
}

bool AIEnemySystem::CheckEnemyStateRunAwayFromPoliceman(const EnemyBaseFSM& enemy) const {
  return enemy.IsInStateOf(enemy.RunAwayFromPoliceman());
}

void AIEnemySystem::OnUpdate() {
  if (!game || !config || !_target) return;
  const float radius = config->SafeZoneForEnemy();
  // A copy: a criminal entering flight never changes the list, but a listener might.
  enemies_.assign(game->EnemysFree.begin(), game->EnemysFree.end());
  for (const engine::Handle<EnemyBaseFSM>& handle : enemies_) {
    EnemyBaseFSM* enemy = handle.Get();
    if (!enemy || !enemy->CurrentState()) continue;
    const HPCharacter* hp = enemy->HPCharacter();
    if (hp && hp->IsStunned()) continue;
    const engine::NavMeshAgent* agent = enemy->Agent();
    if (!agent || agent->speed <= 0.0f) continue;
    const bool inFlight = CheckEnemyStateRunAwayFromPoliceman(*enemy);
    const float safeDistance = inFlight ? radius * 0.5f : radius;
    if (CheckEnemySafety(enemy->transform().position(), safeDistance)) continue;
    if (inFlight && !LookingTargetAtUs(enemy->transform())) continue;
    // Until its region has flight points there is nowhere to run: it stays as it is.
    auto points = game->RegionAIPoints.find(enemy->RegionThisEnemy());
    if (points == game->RegionAIPoints.end() || points->second.empty()) continue;
    enemy->EditState(enemy->RunAwayFromPoliceman());
  }
  enemies_.clear();
}

std::vector<glm::vec3> AIEnemySystem::GetPointsPath(const std::vector<glm::vec3>& corners) const {
  std::vector<glm::vec3> samples;
  const int n = config ? config->CountPointsBetweenCorners() : 0;
  if (corners.size() < 2 || n <= 0) return samples;
  samples.reserve((corners.size() - 1) * static_cast<std::size_t>(n));
  for (std::size_t k = 1; k < corners.size(); ++k) {
    const glm::vec3& from = corners[k - 1];
    const glm::vec3 u = Direction(from, corners[k]);
    const float step = glm::distance(from, corners[k]) / static_cast<float>(n);
    for (int j = 0; j < n; ++j) samples.push_back(Sample(from, u, step, j));
  }
  return samples;
}

bool AIEnemySystem::PathKeepsClear(const std::vector<glm::vec3>& corners, float safeDistance) const {
  const int n = config ? config->CountPointsBetweenCorners() : 0;
  if (corners.size() < 2 || n <= 0) return true;
  for (std::size_t k = 1; k < corners.size(); ++k) {
    const glm::vec3& from = corners[k - 1];
    const glm::vec3 u = Direction(from, corners[k]);
    const float step = glm::distance(from, corners[k]) / static_cast<float>(n);
    for (int j = 0; j < n; ++j)
      if (!CheckEnemySafety(Sample(from, u, step, j), safeDistance)) return false;
  }
  return true;
}

std::optional<glm::vec3> AIEnemySystem::GetSafePoint(EnemyBaseFSM& enemy) {
  if (!game || !config) return std::nullopt;
  auto found = game->RegionAIPoints.find(enemy.RegionThisEnemy());
  if (found == game->RegionAIPoints.end() || found->second.empty()) return std::nullopt;
  const std::vector<glm::vec3>& points = found->second;
  engine::Random& random = engine().random();
  const int count = static_cast<int>(points.size());
  auto pick = [&] { return points[static_cast<std::size_t>(random.Range(0, count))]; };

  engine::NavMeshAgent* agent = enemy.Agent();
  const float safeDistance = config->SafeZoneForEnemy() * SAFE_PATH_SHARE;
  const bool sampling = config->CountPointsBetweenCorners() > 0;
  const glm::vec3 reach = engine().Module<engine::NavMesh>().TargetExtents() + glm::vec3(0.01f);

  // Every path starts where the criminal stands, and that corner is its first sample. Once
  // one path has shown the start to be too near the officer, only a path of a single corner
  // (a candidate right where it stands) can pass; any candidate farther away than an end is
  // ever looked for fails without a path search, exactly as the search would have said.
  std::optional<glm::vec3> start;
  bool startUnsafe = false;
  auto passes = [&](const glm::vec3& candidate) {
    if (!agent) return false;
    if (startUnsafe && sampling) {
      const glm::vec3 off = glm::abs(candidate - *start);
      if (off.x > reach.x || off.y > reach.y || off.z > reach.z) return false;
    }
    agent->CalculatePath(candidate, _path);
    if (!_path.corners.empty() && !start) {
      start = _path.corners.front();
      startUnsafe = !CheckEnemySafety(*start, safeDistance);
    }
    if (_path.status != engine::NavPathStatus::Complete) return false;
    return PathKeepsClear(_path.corners, safeDistance);
  };

  glm::vec3 candidate = pick();
  int attempt = 0;
  for (;;) {
    if (passes(candidate)) return candidate;
    const bool giveUp = attempt > MAX_TESTED_CANDIDATES - 2;
    ++attempt;
    candidate = pick();
    if (giveUp) return candidate;
  }
}

engine::GameObject* AIEnemySystem::GetPirsonPoint() {
  const PoliceStationComponent* station = game ? game->PoliceStation.Get() : nullptr;
  if (!station || station->PointInPrison().empty()) return nullptr;
  const auto& cells = station->PointInPrison();
  return cells[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(cells.size())))].Get();
}
