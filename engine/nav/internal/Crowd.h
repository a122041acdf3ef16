#pragma once
#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <glm/vec3.hpp>

#include "engine/nav/NavPath.h"
#include "engine/nav/internal/ObstacleSet.h"

namespace engine {
class NavMeshAgent;
}

namespace engine::nav {

struct CrowdAgent;
class NavWorld;
class Avoidance;

// All enabled agents and their walking. Requests from the game (destination, Move, Warp,
// path queries) are answered at once; Step moves everybody by one frame: follow corners,
// keep apart, steer around each other, accelerate, resolve overlaps, slide on the mesh.
// Agents with nowhere to go skip the costly part (corners and velocity sampling) but
// still stand in others' way.
class Crowd {
 public:
  explicit Crowd(NavWorld& world);
  ~Crowd();
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  CrowdAgent* Add(NavMeshAgent& owner);
  void Remove(CrowdAgent* agent);
  std::size_t size() const { return agents_.size(); }

  // Catches up with moves of the agent's transform from outside and with mesh changes.
  void Refresh(CrowdAgent& a);
  void RefreshAll();
  bool SetDestination(CrowdAgent& a, const glm::vec3& target);
  void ResetPath(CrowdAgent& a);
  void Move(CrowdAgent& a, const glm::vec3& offset);
  bool Warp(CrowdAgent& a, const glm::vec3& position);
  NavPathStatus CalculatePath(CrowdAgent& a, const glm::vec3& target, NavPath& out);
  void CurrentPath(const CrowdAgent& a, NavPath& out) const;
  float RemainingDistance(const CrowdAgent& a) const;

  void Step(float dt, const std::vector<WallSegment>& walls);

 private:
  bool Place(CrowdAgent& a, const glm::vec3& where);
  void Revalidate(CrowdAgent& a);
  bool Plan(CrowdAgent& a, const glm::vec3& target);
  void Finish(CrowdAgent& a);
  void Steer(CrowdAgent& a, float dt);
  bool JoinQueue(CrowdAgent& a);
  void Integrate(CrowdAgent& a, float dt) const;
  void Commit(CrowdAgent& a, float dt);
  void Turn(CrowdAgent& a, float dt) const;
  void Write(CrowdAgent& a) const;

  NavWorld& world_;
  std::vector<std::unique_ptr<CrowdAgent>> agents_;
  std::unique_ptr<Avoidance> avoidance_;
  std::vector<dtPolyRef> scratch_;
};

}  // namespace engine::nav
