/*
 * Checks the arithmetic of transforms with hand-worked positions: following a parent, changing
 * parents, converting Euler angles and looking at a point. It also checks that handles read null
 * after their object is destroyed. Results are compared within 1e-4 because they pass through
 * rotations.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.h"

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, ChildFollowsParentPositionRotationAndScale) {
  engine::Engine e;
  auto& p = e.scene().CreateGameObject("p");
  auto& c = e.scene().CreateGameObject("c", &p.transform());
  p.transform().SetPosition({10, 0, 0});
  p.transform().SetEulerAngles({0, 90, 0});
  p.transform().SetLocalScale(glm::vec3(2.0f));
  c.transform().SetLocalPosition({0, 0, 1});
  // Yaw 90 turns forward (+z) to east (+x).
  ExpectNear(c.transform().position(), {12, 0, 0});
  ExpectNear(c.transform().forward(), {1, 0, 0});
}

TEST(Transform, SetParentKeepsTheWorldPoseOrTheLocalValues) {
  engine::Engine e;
  auto& p = e.scene().CreateGameObject("p");
  p.transform().SetPosition({5, 0, 5});
  auto& a = e.scene().CreateGameObject("a");
  a.transform().SetPosition({1, 2, 3});
  // Keeping the world pose rewrites the local position to the difference from the parent: 1 - 5 =
  // -4 and 3 - 5 = -2.
  a.transform().SetParent(&p.transform(), true);
  ExpectNear(a.transform().position(), {1, 2, 3});
  ExpectNear(a.transform().localPosition(), {-4, 2, -2});
  auto& b = e.scene().CreateGameObject("b");
  b.transform().SetPosition({1, 2, 3});
  // Keeping the local values moves the object instead: 1 + 5 = 6 and 3 + 5 = 8. Both objects leave
  // the list of roots, so only p remains there.
  b.transform().SetParent(&p.transform(), false);
  ExpectNear(b.transform().position(), {6, 2, 8});
  EXPECT_EQ(p.transform().childCount(), 2);
  EXPECT_EQ(e.scene().roots().size(), 1u);
}

TEST(Transform, EulerAnglesRoundTrip) {
  // The angles come back in the form given, so 200 and 350 must not return as -160 and -10.
  for (glm::vec3 d : {glm::vec3(0, 45, 0), glm::vec3(30, 200, 10), glm::vec3(80, 10, 350)}) {
    ExpectNear(engine::Transform::ToEuler(engine::Transform::FromEuler(d)), d);
  }
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
  engine::Engine e;
  auto& go = e.scene().CreateGameObject("g");
  go.transform().SetPosition({0, 0, 0});
  go.transform().LookAt({-3, 0, 0});
  ExpectNear(go.transform().forward(), {-1, 0, 0});
  ExpectNear(go.transform().up(), {0, 1, 0});
}

TEST(Handle, ReadsNullOnceTheObjectIsGone) {
  engine::Engine e;
  auto& go = e.scene().CreateGameObject("g");
  engine::Handle<engine::GameObject> h(&go);
  engine::Handle<engine::Object> base = h;
  EXPECT_EQ(h.Get(), &go);
  e.scene().DestroyImmediate(go);
  EXPECT_FALSE(h);
  EXPECT_FALSE(base);
  // IsSet does not ask whether the object is alive, so it stays true where the handle itself tests
  // false.
  EXPECT_TRUE(h.IsSet());
}

}  // namespace
