/*
 * Tests the exact shape checks, overlap in 3D and 2D and rays against 3D shapes, without an engine
 * or scene. Tables of named cases with worked-out positions cover touching, containment and near
 * misses, and each overlap is asked both ways round. Capsule against box is also compared with a
 * slow sampled distance on random shapes. Touching counts as overlapping, and a ray that starts
 * inside a shape does not hit it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Overlap2D.h"
#include "engine/physics/Overlap3D.h"
#include "engine/physics/Raycast3D.h"

namespace {

using engine::physics::Overlap;
using engine::physics::Shape2D;
using engine::physics::Shape3D;

// Takes degrees, unlike the flat boxes further down, which are turned by radians.
glm::quat Euler(float x, float y, float z) {
  return engine::Transform::FromEuler({x, y, z});
}
// The identity rotation; glm's constructor takes w first.
const glm::quat kNone(1, 0, 0, 0);

Shape3D Ball(glm::vec3 c, float r) {
  return Shape3D::Sphere(c, r);
}
// Takes half extents, so {1, 1, 1} is a cube two units wide. The rotation comes last here to allow
// a default, while Shape3D::Box expects it before the half extents.
Shape3D Box(glm::vec3 c, glm::vec3 half, glm::quat q = kNone) {
  return Shape3D::Box(c, q, half);
}
// a and b are the centres of the round ends, so the whole length is their distance plus twice the
// radius.
Shape3D Pill(glm::vec3 a, glm::vec3 b, float r) {
  return Shape3D::Capsule(a, b, r);
}

struct Case3D {
  std::string name;
  Shape3D x, y;
  bool overlaps;
};

TEST(NarrowPhase, ShapePairsOverlapWhenTouchingOrContainedAndNotWhenApart) {
  // About 0.707. A capsule whose axis runs at (1 + d, 1 + d) is exactly 1 from the box edge at (1,
  // 1), so radius 0.9 misses and 1.0 touches.
  const float d = std::sqrt(0.5f);  // a unit vector's share on two axes
  // A unit box turned by 45 degrees reaches sqrt(2) = 1.414 sideways, so it meets an unturned one
  // up to 2.414 between centres: 2.3 overlaps and 2.5 does not. In the edge cases each box reaches
  // 2 * d towards the other, so they meet at 4 * d = 2.83, and 0.05 either way decides the result.
  const Case3D cases[] = {
      {"spheres touching", Ball({0, 0, 0}, 1), Ball({2, 0, 0}, 1), true},
      {"spheres apart", Ball({0, 0, 0}, 1), Ball({2.01f, 0, 0}, 1), false},
      {"sphere inside sphere", Ball({0, 0, 0}, 3), Ball({0.5f, 0, 0}, 1), true},
      {"sphere touching box face", Ball({2, 0, 0}, 1), Box({0, 0, 0}, {1, 1, 1}), true},
      {"sphere off box corner", Ball({1.8f, 1.8f, 0}, 1), Box({0, 0, 0}, {1, 1, 1}), false},
      {"sphere inside box", Ball({0.2f, 0, 0}, 0.1f), Box({0, 0, 0}, {1, 1, 1}), true},
      {"box inside sphere", Box({0, 0, 0}, {0.1f, 0.1f, 0.1f}), Ball({0, 0, 0}, 5), true},
      {"sphere beside turned box", Ball({1.2f, 0, 1.2f}, 0.2f), Box({0, 0, 0}, {1, 1, 1}, Euler(0, 45, 0)),
       false},
      {"sphere at turned box corner", Ball({1.5f, 0, 0}, 0.1f), Box({0, 0, 0}, {1, 1, 1}, Euler(0, 45, 0)),
       true},
      {"sphere touching capsule side", Ball({1.5f, 0, 0}, 1), Pill({0, -1, 0}, {0, 1, 0}, 0.5f), true},
      {"sphere past capsule end", Ball({0, 2.6f, 0}, 1), Pill({0, -1, 0}, {0, 1, 0}, 0.5f), false},
      {"capsules parallel touching", Pill({0, -1, 0}, {0, 1, 0}, 0.5f), Pill({1, -5, 0}, {1, 0, 0}, 0.5f),
       true},
      {"capsules parallel apart", Pill({0, -1, 0}, {0, 1, 0}, 0.5f), Pill({1.1f, -1, 0}, {1.1f, 1, 0}, 0.5f),
       false},
      {"capsules crossing", Pill({-2, 0, 0}, {2, 0, 0}, 0.1f), Pill({0, 0, -2}, {0, 0, 2}, 0.1f), true},
      {"capsules skew apart", Pill({-2, 0, 0}, {2, 0, 0}, 0.1f), Pill({0, 0.3f, -2}, {0, 0.3f, 2}, 0.1f),
       false},
      {"capsules end to end", Pill({0, 0, 0}, {1, 0, 0}, 0.5f), Pill({2, 0, 0}, {3, 0, 0}, 0.5f), true},
      {"capsule through box", Pill({-5, 0, 0}, {5, 0, 0}, 0.1f), Box({0, 0, 0}, {1, 1, 1}), true},
      {"capsule inside box", Pill({-0.5f, 0, 0}, {0.5f, 0, 0}, 0.1f), Box({0, 0, 0}, {1, 1, 1}), true},
      {"capsule along box face", Pill({-3, 1.5f, 0}, {3, 1.5f, 0}, 0.5f), Box({0, 0, 0}, {1, 1, 1}), true},
      {"capsule above box face", Pill({-3, 1.6f, 0}, {3, 1.6f, 0}, 0.5f), Box({0, 0, 0}, {1, 1, 1}), false},
      {"capsule past box edge", Pill({1 + d, 1 + d, -3}, {1 + d, 1 + d, 3}, 0.9f), Box({0, 0, 0}, {1, 1, 1}),
       false},
      {"capsule on box edge", Pill({1 + d, 1 + d, -3}, {1 + d, 1 + d, 3}, 1.0f), Box({0, 0, 0}, {1, 1, 1}),
       true},
      {"capsule end at box face", Pill({0, 1.5f, 0}, {0, 4, 0}, 0.5f), Box({0, 0, 0}, {1, 1, 1}), true},
      {"capsule beside turned box", Pill({1.2f, -3, 1.2f}, {1.2f, 3, 1.2f}, 0.2f),
       Box({0, 0, 0}, {1, 1, 1}, Euler(0, 45, 0)), false},
      {"boxes touching faces", Box({0, 0, 0}, {1, 1, 1}), Box({2, 0.5f, 0}, {1, 1, 1}), true},
      {"boxes apart", Box({0, 0, 0}, {1, 1, 1}), Box({2.01f, 0, 0}, {1, 1, 1}), false},
      {"box inside box", Box({0, 0, 0}, {3, 3, 3}), Box({1, 1, 1}, {0.5f, 0.5f, 0.5f}, Euler(20, 30, 40)),
       true},
      {"turned box reaching corner", Box({0, 0, 0}, {1, 1, 1}), Box({2.3f, 0, 0}, {1, 1, 1}, Euler(0, 45, 0)),
       true},
      {"turned box short of face", Box({0, 0, 0}, {1, 1, 1}), Box({2.5f, 0, 0}, {1, 1, 1}, Euler(0, 45, 0)),
       false},
      // Two edges crossing near each other: only an edge-by-edge axis tells them apart.
      {"boxes edge to edge apart", Box({0, 0, 0}, {1, 1, 1}, Euler(0, 0, 45)),
       Box({0, 2 * d + 2 * d + 0.05f, 0}, {1, 1, 1}, Euler(45, 0, 0)), false},
      {"boxes edge to edge touching", Box({0, 0, 0}, {1, 1, 1}, Euler(0, 0, 45)),
       Box({0, 2 * d + 2 * d - 0.05f, 0}, {1, 1, 1}, Euler(45, 0, 0)), true},
  };
  for (const Case3D& c : cases) {
    EXPECT_EQ(Overlap(c.x, c.y), c.overlaps) << c.name;
    // The two shapes may be of different kinds, so the swapped call checks that the answer does
    // not depend on which comes first.
    EXPECT_EQ(Overlap(c.y, c.x), c.overlaps) << c.name << " (swapped)";
  }
}

// Distance from a segment to a box by sampling the segment finely, for comparison.
float SampledSegmentBoxDistance(const Shape3D& capsule, const Shape3D& box) {
  // Holds the smallest squared distance; the root is taken once at the end. Samples lie on the
  // segment, both ends included, so the result can be slightly too large but, apart from rounding,
  // never too small.
  float best = 1e30f;
  constexpr int kSamples = 4000;
  for (int i = 0; i <= kSamples; ++i) {
    const float t = static_cast<float>(i) / kSamples;
    best = std::min(best, engine::physics::PointBoxDistSq(capsule.a + (capsule.b - capsule.a) * t, box));
  }
  return std::sqrt(best);
}

TEST(NarrowPhase, CapsuleAgainstBoxAgreesWithASampledDistance) {
  std::mt19937 rng(7);
  // Segment ends lie in a cube of side 6, so a segment is at most 10.4 long and its samples at
  // most 0.0026 apart. The sampled distance is then off by no more than about 0.0013, well within
  // the 0.02 margin used below.
  std::uniform_real_distribution<float> pos(-3, 3), ext(0.2f, 2), ang(0, 360), rad(0.05f, 1);
  int decided = 0;
  for (int i = 0; i < 400; ++i) {
    const Shape3D box = Box({pos(rng), pos(rng), pos(rng)}, {ext(rng), ext(rng), ext(rng)},
                            Euler(ang(rng), ang(rng), ang(rng)));
    const Shape3D capsule = Pill({pos(rng), pos(rng), pos(rng)}, {pos(rng), pos(rng), pos(rng)}, rad(rng));
    const float dist = SampledSegmentBoxDistance(capsule, box);
    if (std::abs(dist - capsule.radius) < 0.02f) continue;  // too close to call by sampling
    ++decided;
    // The capsule overlaps when its axis comes closer to the box than its radius. An axis that
    // passes through the box has distance zero.
    EXPECT_EQ(Overlap(capsule, box), dist < capsule.radius) << "case " << i << " distance " << dist;
  }
  // Makes sure the margin has not skipped so many cases that little was compared.
  EXPECT_GT(decided, 300);
}

TEST(NarrowPhase, FlatShapePairsOverlapWhenTouchingOrContainedAndNotWhenApart) {
  // A quarter of pi, 45 degrees in radians. A unit box turned this far reaches 1.414 along x, so a
  // circle of radius 0.1 at 1.45 touches its corner.
  const float quarter = 0.78539816f;
  struct Case {
    const char* name;
    Shape2D x, y;
    bool overlaps;
  };
  // The same distances as in the 3D table where the shapes correspond, such as 2.3 and 2.5 for the
  // turned box.
  const Case cases[] = {
      {"circles touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({0, 2}, 1), true},
      {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({0, 2.01f}, 1), false},
      {"circle in box", Shape2D::Circle({0.5f, 0}, 0.1f), Shape2D::Box({0, 0}, 0, {1, 1}), true},
      {"circle off box corner", Shape2D::Circle({1.8f, 1.8f}, 1), Shape2D::Box({0, 0}, 0, {1, 1}), false},
      {"circle at turned box corner", Shape2D::Circle({1.45f, 0}, 0.1f),
       Shape2D::Box({0, 0}, quarter, {1, 1}), true},
      {"boxes touching", Shape2D::Box({0, 0}, 0, {1, 1}), Shape2D::Box({2, 1.5f}, 0, {1, 1}), true},
      {"boxes apart", Shape2D::Box({0, 0}, 0, {1, 1}), Shape2D::Box({2.01f, 0}, 0, {1, 1}), false},
      {"turned box short of face", Shape2D::Box({0, 0}, 0, {1, 1}), Shape2D::Box({2.5f, 0}, quarter, {1, 1}),
       false},
      {"turned box reaching face", Shape2D::Box({0, 0}, 0, {1, 1}), Shape2D::Box({2.3f, 0}, quarter, {1, 1}),
       true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlap(c.x, c.y), c.overlaps) << c.name;
    EXPECT_EQ(Overlap(c.y, c.x), c.overlaps) << c.name << " (swapped)";
  }
}

// A hit gives the distance to the point of entry and the normal facing out of the shape there.
// Shapes behind the ray, beyond its range or around its origin give none.
TEST(NarrowPhase, RaysEnterShapesAtTheirSurfaceAndNeverFromInside) {
  struct Case {
    const char* name;
    Shape3D shape;
    // The directions all have length 1, so distances along the ray are in world units.
    glm::vec3 origin, dir;
    float maxDistance;
    float expected;  // < 0: no hit
    glm::vec3 normal;
  };
  // Finite, but far beyond any shape here, so the range does not matter in these cases.
  const float inf = 1e30f;
  // For the turned box the nearest corner is at x = 5 - 1.414 on z = 0. The ray runs at z = 0.2
  // and the face slopes back at 45 degrees, so it enters 0.2 later, at 5.2 - 1.414 = 3.786. The
  // sphere that is too far has its surface at 4, just past the limit of 3.9.
  const Case cases[] = {
      {"sphere ahead", Ball({5, 0, 0}, 1), {0, 0, 0}, {1, 0, 0}, inf, 4, {-1, 0, 0}},
      {"sphere behind", Ball({-5, 0, 0}, 1), {0, 0, 0}, {1, 0, 0}, inf, -1, {}},
      {"sphere too far", Ball({5, 0, 0}, 1), {0, 0, 0}, {1, 0, 0}, 3.9f, -1, {}},
      {"from inside sphere", Ball({0, 0, 0}, 1), {0, 0, 0}, {1, 0, 0}, inf, -1, {}},
      {"box face", Box({0, 0, 5}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, inf, 4, {0, 0, -1}},
      {"box from above", Box({0, 0, 0}, {2, 1, 2}), {0.5f, 10, 0.5f}, {0, -1, 0}, inf, 9, {0, 1, 0}},
      {"box missed", Box({0, 0, 5}, {1, 1, 1}), {1.5f, 0, 0}, {0, 0, 1}, inf, -1, {}},
      {"turned box face",
       Box({5, 0, 0}, {1, 1, 1}, Euler(0, 45, 0)),
       {0, 0, 0.2f},
       {1, 0, 0},
       inf,
       5.2f - std::sqrt(2.0f),
       {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}},
      {"from inside box", Box({0, 0, 0}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, inf, -1, {}},
      {"capsule side", Pill({3, -1, 0}, {3, 1, 0}, 0.5f), {0, 0, 0}, {1, 0, 0}, inf, 2.5f, {-1, 0, 0}},
      {"capsule cap", Pill({0, 3, 0}, {0, 5, 0}, 0.5f), {0, 0, 0}, {0, 1, 0}, inf, 2.5f, {0, -1, 0}},
      {"capsule missed", Pill({3, -1, 0}, {3, 1, 0}, 0.5f), {0, 2, 0}, {1, 0, 0}, inf, -1, {}},
      {"from inside capsule", Pill({0, -1, 0}, {0, 1, 0}, 0.5f), {0, 0.8f, 0}, {1, 0, 0}, inf, -1, {}},
  };
  for (const Case& c : cases) {
    const auto hit = engine::physics::RaycastShape(c.shape, c.origin, c.dir, c.maxDistance);
    if (c.expected < 0) {
      EXPECT_FALSE(hit) << c.name;
      // There is no distance or normal to read when a miss is expected.
      continue;
    }
    // Ends the test on an unexpected miss, before the empty result is read below.
    ASSERT_TRUE(hit) << c.name;
    EXPECT_NEAR(hit->distance, c.expected, 1e-4f) << c.name;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(hit->normal[i], c.normal[i], 1e-4f) << c.name;
  }
}

}  // namespace
