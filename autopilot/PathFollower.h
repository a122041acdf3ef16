#pragma once
#include <cstddef>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/nav/NavPath.h"

namespace engine {
class NavMesh;
}

namespace autopilot {

// The steering layer: turns "get to this point" into a stick direction along the mesh. It
// plans a path and pushes the stick at the next corner, and plans again only when it has to:
// the goal has moved away from the planned end, a corner is reached, the mesh changed, or
// the walker stopped getting closer. Planning every frame would cost a path query per frame
// for nothing.
class PathFollower {
 public:
  // Within this of a corner (on the ground) it counts as reached once the way on from here is
  // open; within CORNER_ON it counts as reached anyway.
  static constexpr float CORNER_REACHED = 0.35f;
  static constexpr float CORNER_ON = 0.02f;
  // Within CORNER_REACHED, this much farther from the corner than he has been counts as past it.
  static constexpr float OVERSHOOT = 0.005f;
  // The goal may drift this share of the remaining distance from the planned end before a
  // new plan, within the bounds below: a far goal is allowed to wander more.
  static constexpr float GOAL_DRIFT_SHARE = 0.2f;
  static constexpr float GOAL_DRIFT_MIN = 0.25f;
  static constexpr float GOAL_DRIFT_MAX = 3.0f;
  // Without this much progress toward the next corner in STUCK_SECONDS, plan again.
  static constexpr float STUCK_PROGRESS = 0.1f;
  static constexpr float STUCK_SECONDS = 1.0f;

  // A unit stick direction (x east, y north) from `from` toward `goal`; zero within `arrive`
  // of the goal. On the last leg it heads for the goal itself, so a moving target is met
  // where it is rather than where it was at the plan. Without any path (the goal is off the
  // mesh) it pushes straight at the goal, as a player would.
  glm::vec2 Steer(const engine::NavMesh& nav, const glm::vec3& from, const glm::vec3& goal, double time,
                  float arrive = CORNER_REACHED);
  // Forgets the path (a new goal of another kind, a new scene).
  void Reset();

  const engine::NavPath& path() const { return path_; }
  std::size_t NextCorner() const { return next_; }
  // Paths planned since the start (for tests and the run report).
  std::int64_t Plans() const { return plans_; }

  static float Flat(const glm::vec3& a, const glm::vec3& b);
  static glm::vec2 Toward(const glm::vec3& from, const glm::vec3& to);

 private:
  void Plan(const engine::NavMesh& nav, const glm::vec3& from, const glm::vec3& goal, double time);
  bool NeedsPlan(const engine::NavMesh& nav, const glm::vec3& from, const glm::vec3& goal, double time) const;
  bool Passed(const engine::NavMesh& nav, const glm::vec3& from, std::size_t corner) const;
  void WatchProgress(float distanceToCorner, double time);

  engine::NavPath path_;
  std::size_t next_ = 0;
  glm::vec3 plannedGoal_{0.0f};
  std::uint64_t plannedVersion_ = 0;
  bool planned_ = false;
  float bestToCorner_ = 0.0f;
  float closestToCorner_ = 0.0f;  // to the corner aimed at, since it was aimed at
  double lastProgress_ = 0.0;
  std::int64_t plans_ = 0;
};

}  // namespace autopilot
