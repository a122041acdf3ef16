#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/nav/NavBlocker.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavWalkable.h"

namespace navtest {

constexpr float kDt = 1.0f / 60.0f;

// A footprint on the ground plane: centre, half sizes and turn about Y (degrees).
struct Footprint {
  glm::vec2 center;
  glm::vec2 half;
  float yawDegrees = 0.0f;

  // The point in the footprint's own axes (x along its local x, y along its local z).
  glm::vec2 Local(const glm::vec3& p) const {
    const float a = glm::radians(yawDegrees);
    const float dx = p.x - center.x, dz = p.z - center.y;
    // Inverse of a turn about +Y: local x = cos·dx − sin·dz, local z = sin·dx + cos·dz.
    return {std::cos(a) * dx - std::sin(a) * dz, std::sin(a) * dx + std::cos(a) * dz};
  }
  bool Contains(const glm::vec3& p, float grow = 0.0f) const {
    const glm::vec2 l = Local(p);
    return std::abs(l.x) < half.x + grow && std::abs(l.y) < half.y + grow;
  }
  // Does the segment a-b pass through the footprint (grown by `grow`)? Sampled finely.
  bool Crosses(const glm::vec3& a, const glm::vec3& b, float grow = 0.0f) const {
    const int steps = 200;
    for (int i = 0; i <= steps; ++i)
      if (Contains(a + (b - a) * (static_cast<float>(i) / steps), grow)) return true;
    return false;
  }
};

// A small town: a 60 x 60 m ground slab with its top at y = 0, a 10 x 10 m block in the
// middle, a long block to the east leaving a 5 m street between them, and a walkable
// island off the east edge that nothing connects to.
//
//   z ^        +--+
//     |  +--+  |B |
//     |  |A |  |  |      [island]
//     |  +--+  |  |
//     +--------+--+---> x
class NavTest : public ::testing::Test {
 protected:
  static constexpr Footprint kBlockA{{0.0f, 0.0f}, {5.0f, 5.0f}};
  static constexpr Footprint kBlockB{{15.0f, 0.0f}, {5.0f, 20.0f}};
  static constexpr glm::vec3 kIsland{45.0f, 0.0f, 0.0f};

  engine::Engine engine{7};
  engine::NavMesh& nav = engine.Module<engine::NavMesh>();

  engine::GameObject& Box(bool walkable, const glm::vec3& center, const glm::vec3& size,
                          float yawDegrees = 0.0f) {
    engine::GameObject& go = engine.scene().CreateGameObject(walkable ? "Ground" : "Building");
    go.transform().SetPosition(center);
    go.transform().SetEulerAngles({0.0f, yawDegrees, 0.0f});
    auto& box = walkable ? static_cast<engine::NavSourceBox&>(go.AddComponent<engine::NavWalkable>())
                         : static_cast<engine::NavSourceBox&>(go.AddComponent<engine::NavBlocker>());
    box.size = size;
    return go;
  }
  engine::GameObject& Building(const Footprint& f, float height) {
    return Box(false, {f.center.x, height * 0.5f, f.center.y}, {f.half.x * 2, height, f.half.y * 2},
               f.yawDegrees);
  }

  void MakeTown() {
    Box(true, {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f});
    Building(kBlockA, 10.0f);
    Building(kBlockB, 6.0f);
    Box(true, {kIsland.x, -0.5f, kIsland.z}, {6.0f, 1.0f, 6.0f});
  }
  void BuildTown() {
    MakeTown();
    ASSERT_TRUE(nav.Build());
  }

  engine::NavMeshAgent& Agent(const glm::vec3& at, int priority = 50) {
    engine::GameObject& go = engine.scene().CreateGameObject("Agent");
    go.transform().SetPosition(at);
    auto& agent = go.AddComponent<engine::NavMeshAgent>();
    agent.avoidancePriority = priority;
    return agent;
  }
  engine::NavMeshObstacle& Obstacle(const glm::vec3& at, const glm::vec3& size, float yawDegrees = 0.0f) {
    engine::GameObject& go = engine.scene().CreateGameObject("Blocker");
    go.transform().SetPosition(at);
    go.transform().SetEulerAngles({0.0f, yawDegrees, 0.0f});
    auto& o = go.AddComponent<engine::NavMeshObstacle>();
    o.size = size;
    o.carve = true;
    return o;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(kDt);
  }
  // Steps until `done` holds (true) or the frames run out (false).
  template <class F>
  bool RunUntil(int maxFrames, F&& done) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine.Frame(kDt);
    }
    return done();
  }
  bool OnMesh(const glm::vec3& p, float tolerance = 0.05f) const {
    engine::NavHit hit;
    return nav.SamplePosition(p, tolerance, hit);
  }
};

inline float Flat(const glm::vec3& a, const glm::vec3& b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace navtest
