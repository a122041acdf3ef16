#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavPath.h"
#include "framework/records/RegionType.h"
#include "framework/states/GameSystem.h"

namespace engine {
class NavMeshAgent;
}

// Lays the flight points of the regions: a grid over each area of a region when it opens,
// keeping the grid points that the navigation mesh connects with the main walkable area
// (where the test agent stands, near (0, 0, 5)).
class PointsAISystem : public Morvane::GameSystem {
 public:
  // Where the test agent is put, from the world origin.
  static constexpr glm::vec3 TEST_AGENT_OFFSET{0.0f, 0.0f, 5.0f};
  // Between a region opening and its points being laid: its blockers are gone by then.
  static constexpr float CREATE_POINTS_DELAY = 1.0f;

  void OnInit() override;

  // The routine that lays one area's points (a second after it is started): a grid from
  // the area's minimum corner `volumePos` over its size `volume`, into the region's list.
  engine::Routine CreatePoints(glm::vec3 volumePos, glm::vec3 volume, RegionType region);
  // The same grid at once, without the wait.
  void CreatePointsInternal(const glm::vec3& volumePos, const glm::vec3& volume, RegionType region);
  // The grid points of an area, in the order they are tried: N values along x, N + 1 along z,
  // with N = CountPointsInRegion.
  std::vector<glm::vec3> GridPoints(const glm::vec3& volumePos, const glm::vec3& volume) const;
  static std::vector<glm::vec3> GridPoints(const glm::vec3& volumePos, const glm::vec3& volume, int n);
  // Grid spacing along an axis of the given (rounded) length.
  float CalculateOffsetSpawnPoints(float volume) const;

  // The reference test of one point: a whole path from the test agent to it. The grid is
  // decided by one flood of the mesh instead, which keeps exactly the points this keeps.
  bool CheckPointsForAdaptabilityAI(const glm::vec3& point);
  // The grid decided point by point with those paths (to compare against, and to measure).
  void CreatePointsByPaths(const glm::vec3& volumePos, const glm::vec3& volume, RegionType region);

  engine::GameObject* ContentPoints() const { return _contentPoints.Get(); }
  engine::NavMeshAgent* TestAgent() const { return _agent.Get(); }

 private:
  engine::Handle<engine::GameObject> _contentPoints;
  engine::Handle<engine::NavMeshAgent> _agent;
  engine::NavPath _path;
};
