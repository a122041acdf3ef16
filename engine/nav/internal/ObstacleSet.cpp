#include "engine/nav/internal/ObstacleSet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/internal/NavWorld.h"

namespace engine::nav {
namespace {

// Moves smaller than this do not re-carve: rebuilding tiles for a jitter is wasted work.
constexpr float kMoveThreshold = 0.1f;
constexpr float kTurnThreshold = 0.01f;  // radians

}  // namespace

void ObstacleSet::Add(NavMeshObstacle& obstacle) {
  for (const Entry& e : entries_)
    if (e.obstacle == &obstacle) return;
  Entry e;
  e.obstacle = &obstacle;
  entries_.push_back(e);
}

void ObstacleSet::Remove(NavMeshObstacle& obstacle) {
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.obstacle == &obstacle; });
  if (it == entries_.end()) return;
  Uncarve(*it);
  entries_.erase(it);
}

void ObstacleSet::Forget() {
  for (Entry& e : entries_) e.ref = 0;
  removals_.clear();
}

void ObstacleSet::Uncarve(Entry& e) {
  if (!Carved(e)) return;
  if (world_.RemoveBox(e.ref) == NavWorld::Request::Busy) removals_.push_back(e.ref);
  e.ref = 0;
}

bool ObstacleSet::Settled() const {
  if (!removals_.empty()) return false;
  return std::none_of(entries_.begin(), entries_.end(),
                      [](const Entry& e) { return e.obstacle->carve && e.ref == 0; });
}

const ObstacleSet::Entry::Pose& ObstacleSet::PoseOf(Entry& e, bool& changed) {
  const NavMeshObstacle& o = *e.obstacle;
  Entry::Pose& p = e.seen;
  const std::uint32_t version = o.transform().worldVersion();
  changed = false;
  if (version != p.version || std::memcmp(&o.center, &p.localCenter, sizeof(glm::vec3)) != 0 ||
      std::memcmp(&o.size, &p.size, sizeof(glm::vec3)) != 0) {
    p.version = version;
    p.localCenter = o.center;
    p.size = o.size;
    p.center = o.WorldCenter();
    p.half = o.WorldHalfExtents();
    p.yaw = o.WorldYaw();
    changed = true;
  }
  return p;
}

void ObstacleSet::Sync() {
  walls_.clear();
  if (!world_.built()) return;
  std::erase_if(removals_,
                [&](std::uint32_t ref) { return world_.RemoveBox(ref) != NavWorld::Request::Busy; });

  const NavBuildSettings& s = world_.settings();
  for (Entry& e : entries_) {
    NavMeshObstacle& o = *e.obstacle;
    bool changed = false;
    const Entry::Pose& pose = PoseOf(e, changed);
    const glm::vec3 center = pose.center;
    const glm::vec3 half = pose.half;
    const float yaw = pose.yaw;
    if (!o.carve) {
      Uncarve(e);
      // Steered around instead: the four sides of its footprint, an agent radius out
      // because avoidance treats walls as lines the agent's centre must not cross.
      const glm::vec3 ax(std::cos(yaw), 0.0f, -std::sin(yaw));
      const glm::vec3 az(std::sin(yaw), 0.0f, std::cos(yaw));
      const float hx = half.x + s.agentRadius, hz = half.z + s.agentRadius;
      const glm::vec3 c[4] = {center - ax * hx - az * hz, center + ax * hx - az * hz,
                              center + ax * hx + az * hz, center - ax * hx + az * hz};
      for (int i = 0; i < 4; ++i) walls_.push_back({c[i], c[(i + 1) % 4]});
      continue;
    }
    if (Carved(e)) {
      // Carved where it stood at the last look, and it has not moved since.
      if (!changed) continue;
      const bool moved = glm::distance(center, e.center) > kMoveThreshold ||
                         glm::distance(half, e.half) > kMoveThreshold * 0.5f ||
                         std::abs(std::remainder(yaw - e.yaw, 6.28318531f)) > kTurnThreshold;
      if (!moved) continue;
      Uncarve(e);
      if (!removals_.empty()) continue;  // the cache is busy; carve anew once the old one is gone
    }
    // Grown by the agent radius (the baked walls already are) and reaching down to the
    // ground it stands on.
    const glm::vec3 grown(half.x + s.agentRadius, half.y + 0.5f * s.agentMaxClimb, half.z + s.agentRadius);
    const glm::vec3 lowered(center.x, center.y - 0.5f * s.agentMaxClimb, center.z);
    std::uint32_t ref = 0;
    switch (world_.AddBox(lowered, grown, yaw, ref)) {
      case NavWorld::Request::Done:
        e.ref = ref;
        e.center = center;
        e.half = half;
        e.yaw = yaw;
        break;
      case NavWorld::Request::Busy:
        break;
      case NavWorld::Request::Failed:
        if (!failedOnce_)
          log::Warn("navmesh: obstacle '{}' cannot be carved (more obstacles than maxObstacles?)",
                    o.gameObject().GetName());
        failedOnce_ = true;
        break;
    }
  }
}

}  // namespace engine::nav
