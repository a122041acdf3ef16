#pragma once
#include <memory>
#include <span>
#include <vector>

#include <DetourNavMesh.h>
#include <glm/vec3.hpp>

#include "engine/nav/NavPath.h"
#include "engine/nav/internal/ObstacleSet.h"
#include "engine/nav/internal/PathPlanner.h"

namespace engine {
class Frustum;
class NavMeshAgent;
}  // namespace engine

namespace engine::nav {

struct CrowdAgent;
class NavWorld;
class Avoidance;

// All enabled agents and their walking. Requests from the game (Move, Warp, path queries)
// are answered at once; a destination gets a short search at once, which for most walks is
// the whole path, and the rest of a long one is planned by the path planner within its
// share of each frame. Step moves everybody by one frame: plan, follow corners, keep apart,
// steer around each other, accelerate, resolve overlaps, slide on the mesh. Agents with
// nowhere to go skip the costly part (corners and velocity sampling) but still stand in
// others' way.
class Crowd {
 public:
  // `quickSearch`: the search steps a destination gets at once (the owner's setting).
  Crowd(NavWorld& world, const int& quickSearch);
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

  // Where full detail is kept: within `radius` of any agent marked as a detail focus, and
  // within `margin` of any of the views. With neither a focus nor a view, everywhere.
  struct Detail {
    std::span<const Frustum> views;
    float radius = 0.0f;
    float margin = 0.0f;
  };
  // `planIterations`: search steps the path planner may take this frame (negative: all).
  void Step(float dt, const std::vector<WallSegment>& walls, int planIterations, const Detail& detail);
  // The mesh was baked anew or cleared: plans in progress are void.
  void MeshReplaced() { planner_.MeshReplaced(); }
  std::size_t PlansWaiting() const { return planner_.waiting(); }

 private:
  bool Place(CrowdAgent& a, const glm::vec3& where);
  void Revalidate(CrowdAgent& a);
  bool Plan(CrowdAgent& a, const glm::vec3& target);
  void Finish(CrowdAgent& a);
  void Classify(CrowdAgent& a, const Detail& detail) const;
  void SteerAtDetail(CrowdAgent& a, float dt);
  static void Wait(CrowdAgent& a);
  bool Coast(CrowdAgent& a, float dt) const;
  void Steer(CrowdAgent& a, float dt);
  bool JoinQueue(CrowdAgent& a);
  void Integrate(CrowdAgent& a, float dt) const;
  void Commit(CrowdAgent& a, float dt);
  void Turn(CrowdAgent& a, float dt) const;
  void Write(CrowdAgent& a) const;

  NavWorld& world_;
  const int& quickSearch_;
  std::vector<CrowdAgent*> agents_;
  // Agents live in blocks, side by side, since the step walks them all several times
  // over; a freed one is kept for the next agent that joins.
  CrowdAgent* Allocate();
  void Release(CrowdAgent* a);
  std::vector<std::unique_ptr<CrowdAgent[]>> blocks_;
  std::vector<CrowdAgent*> spare_;
  std::unique_ptr<Avoidance> avoidance_;
  PathPlanner planner_;
  std::vector<dtPolyRef> scratch_;
  std::vector<glm::vec3> focus_;       // where the detail focuses stand this step
  std::vector<CrowdAgent*> queueing_;  // may join a queue at their destination
  std::vector<CrowdAgent*> pushed_;    // have neighbours to be pushed by
};

}  // namespace engine::nav
