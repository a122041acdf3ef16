/*
 * Checks the shortcuts that move, rotate, turn, scale and bounce a transform, in world space and
 * inside a parent. Each returns an ordinary tween, so easing, relative ends, sequences and the
 * life of the target apply to it too. Tests that look at a halfway pose set a linear ease to make
 * the numbers follow directly from the frame count; those that look at the end alone keep the
 * default.
 */
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenFixture.h"

namespace {

using engine::Ease;
using engine::RotateMode;
namespace tween = engine::tween;

// Compares each axis by itself, so a failure names the one that is off. A tolerance of 0 asks for
// an exact match.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, eps) << "x";
  EXPECT_NEAR(actual.y, expected.y, eps) << "y";
  EXPECT_NEAR(actual.z, expected.z, eps) << "z";
}

struct TransformTweensTest : TweenFixture {
  engine::Transform& t = box.transform();
  engine::GameObject& parent = e.scene().CreateGameObject("parent");
  engine::GameObject& Child(const char* name) {
    return e.scene().CreateGameObject(name, &parent.transform());
  }
};

TEST_F(TransformTweensTest, MoveEndsAtAWorldPointAndLocalMoveAtAPointInTheParent) {
  parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
  engine::GameObject& a = Child("a");
  engine::GameObject& b = Child("b");
  tween::Move(a.transform(), {0.0f, 0.0f, 0.0f}, 0.5f);
  tween::LocalMove(b.transform(), {1.0f, 2.0f, 3.0f}, 0.5f);
  Run(4);
  ExpectNear(a.transform().position(), {0.0f, 0.0f, 0.0f});
  // The parent stands at x = 10, so the world origin is -10 in its space, and the local point (1,
  // 2, 3) lies at x = 11 in the world.
  ExpectNear(a.transform().localPosition(), {-10.0f, 0.0f, 0.0f});
  ExpectNear(b.transform().position(), {11.0f, 2.0f, 3.0f});
}

TEST_F(TransformTweensTest, AnAxisMoveLeavesTheOtherCoordinatesToWhoeverElseMovesThem) {
  tween::MoveY(t, 6.0f, 1.0f).SetEase(Ease::Linear);
  Run(2);
  // Another owner changes x and z midway while passing y through. A tween that wrote back a whole
  // position would undo this in the next frame.
  t.SetPosition({5.0f, t.position().y, -2.0f});
  Run(2);
  ExpectNear(t.position(), {5.0f, 3.0f, -2.0f});
  Run(4);
  ExpectNear(t.position(), {5.0f, 6.0f, -2.0f});
}

TEST_F(TransformTweensTest, LocalAxisMovesWorkInTheParent) {
  parent.transform().SetPosition({0.0f, 4.0f, 0.0f});
  engine::Transform& door = Child("door").transform();
  tween::LocalMoveX(door, 2.0f, 0.5f);
  // Two tweens run on the same transform at once, which works because each writes a single axis.
  tween::LocalMoveZ(door, -1.0f, 0.5f);
  Run(4);
  ExpectNear(door.localPosition(), {2.0f, 0.0f, -1.0f});
  ExpectNear(door.position(), {2.0f, 4.0f, -1.0f});
}

TEST_F(TransformTweensTest, AFastRotationTakesTheShortWayRound) {
  // 270° is the same facing as -90°, so the shorter turn passes -45° at half time.
  tween::Rotate(t, glm::vec3(0.0f, 270.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
  Run(4);
  const float h = glm::sqrt(0.5f);
  ExpectNear(t.forward(), {-h, 0.0f, h});  // −45°, not +135°
  Run(4);
  ExpectNear(t.forward(), {-1.0f, 0.0f, 0.0f});
}

TEST_F(TransformTweensTest, ARotationBeyond360SpinsThroughEveryAngle) {
  tween::Rotate(t, glm::vec3(0.0f, 720.0f, 0.0f), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  // 720° in eight frames is 90° a frame. The final rotation equals the first, so a short-way blend
  // would not move at all; this mode has to step through the angles.
  Run(1);
  ExpectNear(t.forward(), {1.0f, 0.0f, 0.0f});  // 90°
  Run(1);
  ExpectNear(t.forward(), {0.0f, 0.0f, -1.0f});  // 180°
  Run(6);
  ExpectNear(t.forward(), {0.0f, 0.0f, 1.0f});
}

TEST_F(TransformTweensTest, ALocalRotationReachesItsAnglesInTheParent) {
  parent.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  engine::Transform& leaf = Child("leaf").transform();
  tween::LocalRotate(leaf, glm::vec3(0.0f, -90.0f, 0.0f), 0.5f);
  Run(4);
  // The -90° comes back as 270°. Together with the parent's 90° the leaf faces straight ahead in
  // the world.
  ExpectNear(leaf.localEulerAngles(), {0.0f, 270.0f, 0.0f}, 1e-3f);
  ExpectNear(leaf.forward(), {0.0f, 0.0f, 1.0f});
}

TEST_F(TransformTweensTest, QuaternionRotationsReachTheirRotation) {
  const glm::quat end = engine::Transform::FromEuler({30.0f, 60.0f, 0.0f});
  tween::Rotate(t, end, 0.5f);
  Run(4);
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  EXPECT_NEAR(glm::abs(glm::dot(t.rotation(), end)), 1.0f, 1e-5f);
}

TEST_F(TransformTweensTest, LookAtYTurnsAboutTheVerticalAxisOnly) {
  t.SetEulerAngles({20.0f, 0.0f, 0.0f});
  tween::LookAtY(t, {10.0f, 50.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  Run(4);
  // The point lies along +x, which is a yaw of 90°. Its height of 50 plays no part, and the 20° of
  // pitch must stay.
  ExpectNear(t.eulerAngles(), {20.0f, 45.0f, 0.0f}, 1e-3f);
  Run(4);
  ExpectNear(t.eulerAngles(), {20.0f, 90.0f, 0.0f}, 1e-3f);
  const glm::vec3 f = t.forward();
  // Flattening the forward vector takes the pitch out before its heading is compared.
  ExpectNear(glm::normalize(glm::vec3(f.x, 0.0f, f.z)), {1.0f, 0.0f, 0.0f});
}

TEST_F(TransformTweensTest, LookAtYKeepsTheYawWhenThePointIsStraightAbove) {
  t.SetEulerAngles({0.0f, 30.0f, 0.0f});
  // Straight above, the horizontal direction has zero length and gives no heading to turn to.
  tween::LookAtY(t, {0.0f, 5.0f, 0.0f}, 0.25f);
  Run(2);
  ExpectNear(t.eulerAngles(), {0.0f, 30.0f, 0.0f}, 1e-3f);
}

TEST_F(TransformTweensTest, ScaleTweensTheLocalScale) {
  engine::Transform& other = e.scene().CreateGameObject("other").transform();
  tween::Scale(t, 3.0f, 0.5f);
  tween::Scale(other, {1.0f, 2.0f, 0.5f}, 0.5f);
  Run(4);
  ExpectNear(t.localScale(), {3.0f, 3.0f, 3.0f});
  ExpectNear(other.localScale(), {1.0f, 2.0f, 0.5f});
}

TEST_F(TransformTweensTest, AJumpHopsAboveTheLineAndLandsOnItsEnd) {
  // Two hops in one second take 0.5 s each and cover x = 2 each. The first peaks at 0.25 s over x
  // = 1, and the second begins on the ground at x = 2.
  tween::Jump(t, {4.0f, 0.0f, 0.0f}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
  Run(2);
  ExpectNear(t.position(), {1.0f, 2.0f, 0.0f});  // top of the first hop
  Run(2);
  ExpectNear(t.position(), {2.0f, 0.0f, 0.0f});  // touching down between hops
  Run(1);
  EXPECT_GT(t.position().y, 0.0f);
  Run(3);
  // The landing must be exact, with no remainder left over from the arc.
  ExpectNear(t.position(), {4.0f, 0.0f, 0.0f}, 0.0f);
}

TEST_F(TransformTweensTest, RelativeShortcutsOffsetFromWhereTheyStart) {
  t.SetPosition({2.0f, 0.0f, 0.0f});
  t.SetEulerAngles({0.0f, 90.0f, 0.0f});
  tween::Move(t, {1.0f, 0.0f, 0.0f}, 0.5f).SetRelative();
  tween::Rotate(t, glm::vec3(0.0f, 90.0f, 0.0f), 0.5f).SetRelative();
  Run(4);
  // The ends are offsets: x goes from 2 to 2 + 1, and the yaw from 90° to 180°, which faces -z.
  ExpectNear(t.position(), {3.0f, 0.0f, 0.0f});
  ExpectNear(t.forward(), {0.0f, 0.0f, -1.0f});
}

TEST_F(TransformTweensTest, ShortcutsDieWithTheObjectTheyMove) {
  engine::Tween move = tween::Move(t, {5.0f, 0.0f, 0.0f}, 1.0f);
  // The tween is tied to the game object, not its transform, so destroying the object ends it.
  EXPECT_EQ(move.Target(), &box);
  Run(1);
  e.scene().Destroy(box);
  Run(2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, ShortcutsPlayInSequences) {
  engine::Sequence s = tweens.CreateSequence();
  s.Append(tween::MoveY(t, 10.0f, 0.25f)).AppendInterval(0.25f).Append(tween::Scale(t, 0.0f, 0.25f));
  Run(2);
  EXPECT_FLOAT_EQ(t.position().y, 10.0f);
  // After 0.25 s the move is done and the gap has begun, so the scale is still untouched. Its slot
  // ends at 0.75 s, four frames later.
  ExpectNear(t.localScale(), {1.0f, 1.0f, 1.0f});
  Run(4);
  ExpectNear(t.localScale(), {0.0f, 0.0f, 0.0f});
}

}  // namespace
