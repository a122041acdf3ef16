#include "criminals/PointsAISystem.h"

#include <cmath>

#include "city/RegionLevelComponent.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavReachability.h"

void PointsAISystem::OnInit() {
  _contentPoints = &scene().CreateGameObject("ContentPoints");
  engine::GameObject& tester = scene().CreateGameObject("Agent AI System");
  auto& agent = tester.AddComponent<engine::NavMeshAgent>();
  tester.transform().Translate(TEST_AGENT_OFFSET);
  _agent = &agent;
  _path.Clear();
  game->RegionAIPoints.clear();
  for (const engine::Handle<RegionLevelComponent>& region : game->RegionsLevel)
    if (const RegionLevelComponent* r = region.Get()) game->RegionAIPoints.try_emplace(r->Region());
  agent.SetEnabled(false);
}

float PointsAISystem::CalculateOffsetSpawnPoints(float volume) const {
  return volume / static_cast<float>(config->CountPointsInRegion());
}

std::vector<glm::vec3> PointsAISystem::GridPoints(const glm::vec3& volumePos, const glm::vec3& volume) const {
  return GridPoints(volumePos, volume, config->CountPointsInRegion());
}

std::vector<glm::vec3> PointsAISystem::GridPoints(const glm::vec3& volumePos, const glm::vec3& volume,
                                                  int n) {
  std::vector<glm::vec3> points;
  if (n <= 0) return points;
  // Halves round to the even neighbour (2.5 gives 2, 3.5 gives 4), as the sizes always have.
  const float stepX = std::nearbyint(volume.x) / static_cast<float>(n);
  const float stepZ = std::nearbyint(volume.z) / static_cast<float>(n);
  points.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(n + 1));
  // One step short of the far edge along x, the whole depth along z.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= n; ++j)
      points.emplace_back(volumePos.x + stepX * static_cast<float>(i), volumePos.y,
                          volumePos.z + stepZ * static_cast<float>(j));
  return points;
}

engine::Routine PointsAISystem::CreatePoints(glm::vec3 volumePos, glm::vec3 volume, RegionType region) {
  co_await engine::WaitForSeconds{CREATE_POINTS_DELAY};
  CreatePointsInternal(volumePos, volume, region);
}

void PointsAISystem::CreatePointsInternal(const glm::vec3& volumePos, const glm::vec3& volume,
                                          RegionType region) {
  std::vector<glm::vec3>& list = game->RegionAIPoints[region];
  const engine::NavMeshAgent* agent = _agent.Get();
  if (!agent) return;
  // One flood from where the test agent stands answers for every grid point what a whole
  // path from it would: the same snapping of both ends, the same connected polygons.
  const engine::NavReachability reach =
      engine().Module<engine::NavMesh>().ReachableFrom(agent->transform().position());
  if (!reach.originOnMesh()) return;
  for (const glm::vec3& p : GridPoints(volumePos, volume))
    if (reach.Contains(p)) list.push_back(p);
}

void PointsAISystem::CreatePointsByPaths(const glm::vec3& volumePos, const glm::vec3& volume,
                                         RegionType region) {
  std::vector<glm::vec3>& list = game->RegionAIPoints[region];
  for (const glm::vec3& p : GridPoints(volumePos, volume))
    if (CheckPointsForAdaptabilityAI(p)) list.push_back(p);
}

bool PointsAISystem::CheckPointsForAdaptabilityAI(const glm::vec3& point) {
  engine::NavMeshAgent* agent = _agent.Get();
  if (!agent) return false;
  agent->SetEnabled(true);
  agent->CalculatePath(point, _path);
  const bool complete = _path.status == engine::NavPathStatus::Complete;
  // Off again whatever the outcome: it must not stand in anybody's way.
  agent->SetEnabled(false);
  return complete;
}
