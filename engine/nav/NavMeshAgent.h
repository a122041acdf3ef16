#pragma once
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavAvoidanceQuality.h"
#include "engine/nav/NavPath.h"

namespace engine {

class NavMesh;
namespace nav {
struct CrowdAgent;
}

// A character that walks on the navigation mesh. While enabled on an active object it is
// part of the crowd: it follows the path to its destination each frame (after Update),
// speeding up and braking within `acceleration`, turning toward where it walks at
// `angularSpeed`, steering around other agents and pushed apart from them, and it writes
// its object's position (height from the mesh surface, plus baseOffset). A destination a
// few blocks away is planned at once; the rest of a longer walk, and the mending of a path
// whose ground was carved, is planned within the navigation mesh's share of each frame
// while the agent walks what it has. Switched off, it neither moves nor blocks anyone and
// forgets its path. Moving the object's transform from outside puts the agent where it
// was moved.
class NavMeshAgent final : public Component {
 public:
  float speed = 3.5f;           // top walking speed, m/s
  float angularSpeed = 120.0f;  // turning, degrees per second
  float acceleration = 8.0f;    // m/s², used for speeding up and for braking
  // Stands still this close to the end of its path, keeping the path. Agents with one also
  // queue: touching an agent that already stands nearer the end counts as arriving.
  float stoppingDistance = 0.0f;
  float radius = 0.5f;  // for avoidance and pushing; the mesh itself is baked for one radius
  float height = 2.0f;
  float baseOffset = 0.0f;  // the object stands this high above the mesh surface
  // 0..99, lower is more important: an agent steers around and gives way to agents of
  // equal or lower number and ignores agents of a higher number, who give way to it.
  std::int32_t avoidancePriority = 50;
  NavAvoidanceQuality obstacleAvoidanceType = NavAvoidanceQuality::Good;
  bool autoBraking = true;     // slows down so it stops at the end instead of running past
  bool autoRepath = true;      // plans again when the mesh under its path changes
  bool updatePosition = true;  // writes the object's position
  bool updateRotation = true;  // turns the object toward its walking direction
  bool isStopped = false;      // keeps the path but brakes and stands
  // Agents within NavMesh::detailRadius of this one walk at full detail (the officer).
  bool detailFocus = false;
  ENGINE_FIELDS(Component, speed, angularSpeed, acceleration, stoppingDistance, radius, height, baseOffset,
                avoidancePriority, obstacleAvoidanceType, autoBraking, autoRepath, updatePosition,
                updateRotation, isStopped, detailFocus)

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Plans a path to the point of the mesh nearest `target` and starts walking it. False
  // (and the old path kept) when the agent is not on the mesh or `target` is not within
  // NavMesh::CalculatePath's reach of it. Asking again for the same point keeps the plan.
  bool SetDestination(const glm::vec3& target);
  void ResetPath();
  bool hasPath() const;
  // The rest of the path is still being planned (NavMesh::pathIterationsPerFrame): the
  // agent walks the part found so far, whose status reads Partial until then.
  bool pathPending() const;
  NavPathStatus pathStatus() const;  // of the current path; Invalid without one
  glm::vec3 destination() const;     // as last asked; the agent's position without a path
  // Along the path from where the agent stands; 0 without a path.
  float remainingDistance() const;
  glm::vec3 velocity() const;         // how it is moving now
  glm::vec3 desiredVelocity() const;  // how it wants to move, before avoidance
  glm::vec3 nextPosition() const;     // its position on the mesh
  glm::vec3 steeringTarget() const;   // the corner it is heading for
  bool isOnNavMesh() const;
  // Walked at full detail in the last navigation step (see NavMesh::detailRadius).
  bool isDetailed() const;

  // Moves by `offset` at once, sliding along walls and staying on the mesh (the height
  // follows the surface). For direct steering such as a joystick; a path is kept.
  void Move(const glm::vec3& offset);
  // Puts the agent on the mesh point nearest `position` and drops its path.
  bool Warp(const glm::vec3& position);
  // Plans from where the agent stands without walking it. False when no path was found.
  bool CalculatePath(const glm::vec3& target, NavPath& path);
  // The current path's corners from where the agent stands.
  NavPath path() const;

  std::string SettingsError() const;

 private:
  // The crowd slot is not copied with the component: a copy joins the crowd when enabled.
  struct Slot {
    nav::CrowdAgent* agent = nullptr;
    NavMesh* mesh = nullptr;
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) {
      agent = nullptr;
      mesh = nullptr;
      return *this;
    }
  };
  nav::CrowdAgent* Live() const;
  void Leave();
  Slot slot_;
};

}  // namespace engine
