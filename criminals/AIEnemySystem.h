#pragma once
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavPath.h"
#include "framework/states/GameSystem.h"

class EnemyBaseFSM;

// Every frame it watches the distance between the officer and every criminal at large and
// sends those he comes too close to running; it also picks where they run (a flight point
// of their own region whose path keeps clear of him) and which cell a prisoner walks to.
class AIEnemySystem : public Morvane::GameSystem {
 public:
  // Samples of a flight path closer to the officer than this share of the flight radius
  // make the path unsafe.
  static constexpr float SAFE_PATH_SHARE = 0.9f;
  // Candidates tested before the search gives up and takes one more untested.
  static constexpr int MAX_TESTED_CANDIDATES = 30;

  void OnInit() override;
  void OnUpdate() override;

  // A flight point for `enemy`: random points of its region are tried until one's path
  // passes no nearer the officer than 0.9 of the flight radius; after 30 failures a 31st is
  // taken untested. None when its region has no flight points (yet).
  std::optional<glm::vec3> GetSafePoint(EnemyBaseFSM& enemy);
  // One of the station's cell points, chosen at random; null without any.
  engine::GameObject* GetPirsonPoint();
  // Whether the officer is at least `safeDistance` from `point`.
  bool CheckEnemySafety(const glm::vec3& point, float safeDistance) const;
  // Whether the officer stands in the half-plane in front of the criminal (90° counts).
  bool LookingTargetAtUs(const engine::Transform& enemy) const;
  bool CheckEnemyStateRunAwayFromPoliceman(const EnemyBaseFSM& enemy) const;
  // The test samples along a path: on every leg, CountPointsBetweenCorners evenly spaced
  // points from its start corner on (the path's end is not one of them).
  std::vector<glm::vec3> GetPointsPath(const std::vector<glm::vec3>& corners) const;

  engine::GameObject* Target() const { return _target.Get(); }

 private:
  // The same test as sampling the path and checking every sample, without the samples.
  bool PathKeepsClear(const std::vector<glm::vec3>& corners, float safeDistance) const;

  engine::Handle<engine::GameObject> _target;
  engine::NavPath _path;
  // The frame's copy of the free criminals, its buffer kept so a frame allocates nothing.
  std::vector<engine::Handle<EnemyBaseFSM>> enemies_;
};
