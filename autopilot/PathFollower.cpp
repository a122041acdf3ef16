#include "autopilot/PathFollower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/NavMesh.h"

namespace autopilot {

float PathFollower::Flat(const glm::vec3& a, const glm::vec3& b) {
  return std::hypot(b.x - a.x, b.z - a.z);
}

glm::vec2 PathFollower::Toward(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec2 d(to.x - from.x, to.z - from.z);
  const float length = std::hypot(d.x, d.y);
  return length > 1e-4f ? d / length : glm::vec2(0.0f);
}

void PathFollower::Reset() {
  path_.Clear();
  next_ = 0;
  planned_ = false;
}

bool PathFollower::NeedsPlan(const engine::NavMesh& nav, const glm::vec3& from, const glm::vec3& goal,
                             double time) const {
  if (!planned_ || nav.version() != plannedVersion_) return true;
  const float drift = std::clamp(GOAL_DRIFT_SHARE * Flat(from, goal), GOAL_DRIFT_MIN, GOAL_DRIFT_MAX);
  if (Flat(goal, plannedGoal_) > drift) return true;
  return time - lastProgress_ > STUCK_SECONDS;
}

void PathFollower::Plan(const engine::NavMesh& nav, const glm::vec3& from, const glm::vec3& goal,
                        double time) {
  nav.CalculatePath(from, goal, path_);
  ++plans_;
  planned_ = true;
  plannedGoal_ = goal;
  plannedVersion_ = nav.version();
  next_ = 1;
  // A plan made on a corner starts with that corner again; it is already behind us.
  while (next_ + 1 < path_.corners.size() && Passed(nav, from, next_)) ++next_;
  bestToCorner_ = next_ < path_.corners.size() ? Flat(from, path_.corners[next_]) : 0.0f;
  closestToCorner_ = std::numeric_limits<float>::max();
  lastProgress_ = time;
}

bool PathFollower::Passed(const engine::NavMesh& nav, const glm::vec3& from, std::size_t corner) const {
  const auto& corners = path_.corners;
  const float d = Flat(from, corners[corner]);
  if (d <= CORNER_ON) return true;
  if (d > CORNER_REACHED) return false;
  // Near is not enough where the corner wraps a wall's end: heading on too early would cut
  // across the wall. Only once the next leg is open is this corner behind us.
  if (corner + 1 >= corners.size()) return true;
  // Or once he is past it along the leg that led to it: he is then clear of the wall's end.
  // A step longer than twice CORNER_ON can hop over a corner to as far on the other side,
  // and where the next leg runs along a wall the ray from there grazes it and says closed;
  // heading back for the corner would hop him back over it, frame after frame.
  if (corner > 0) {
    const glm::vec3 leg = corners[corner] - corners[corner - 1];
    const glm::vec3 beyond = from - corners[corner];
    if (leg.x * beyond.x + leg.z * beyond.z > 0.0f) return true;
  }
  engine::NavHit hit;
  return !nav.Raycast(from, corners[corner + 1], hit);
}

void PathFollower::WatchProgress(float distanceToCorner, double time) {
  if (distanceToCorner < bestToCorner_ - STUCK_PROGRESS) {
    bestToCorner_ = distanceToCorner;
    lastProgress_ = time;
  }
}

glm::vec2 PathFollower::Steer(const engine::NavMesh& nav, const glm::vec3& from, const glm::vec3& goal,
                              double time, float arrive) {
  if (Flat(from, goal) <= arrive) return glm::vec2(0.0f);
  if (!nav.IsBuilt()) return Toward(from, goal);
  if (NeedsPlan(nav, from, goal, time)) Plan(nav, from, goal, time);
  const auto& corners = path_.corners;
  if (path_.status == engine::NavPathStatus::Invalid || corners.size() < 2) return Toward(from, goal);

  // Reaching a corner is the moment to look again: the walker may have been pushed aside.
  if (next_ + 1 < corners.size() && Passed(nav, from, next_)) {
    Plan(nav, from, goal, time);
    if (path_.status == engine::NavPathStatus::Invalid || corners.size() < 2) return Toward(from, goal);
  } else if (next_ + 1 < corners.size()) {
    const float d = Flat(from, corners[next_]);
    if (d <= CORNER_REACHED && d > closestToCorner_ + OVERSHOOT) {
      // Near it and getting farther: a step is longer than CORNER_ON, so he swings across the
      // corner without landing on it, and a plan from here would give him the same corner
      // again. It is behind him; on along the plan.
      ++next_;
      closestToCorner_ = std::numeric_limits<float>::max();
      bestToCorner_ = Flat(from, corners[next_]);
      lastProgress_ = time;
    } else {
      closestToCorner_ = std::min(closestToCorner_, d);
    }
  }

  const bool lastLeg = next_ + 1 >= corners.size();
  // A complete path ends at the goal, which may have moved since; a partial one ends at the
  // nearest point that can be reached, and that is as far as walking gets.
  const glm::vec3 aim = !lastLeg                                          ? corners[next_]
                        : path_.status == engine::NavPathStatus::Complete ? goal
                                                                          : corners.back();
  const float distance = Flat(from, aim);
  if (lastLeg && distance <= arrive) return glm::vec2(0.0f);
  WatchProgress(distance, time);
  return Toward(from, aim);
}

}  // namespace autopilot
