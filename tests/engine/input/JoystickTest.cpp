/*
 * Checks the length limit on joystick directions and the arithmetic of a stick dragged across the
 * screen, without an engine. A press fixes the origin and, from the screen size, the radius; drags
 * then give the offset from that origin, and a release brings the stick back to rest. The finger
 * id ties these calls together, so another finger can neither move nor release a stick that is
 * held.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Joystick.h"

namespace {

TEST(Joystick, ClampsTheDirectionToLengthOne) {
  struct Case {
    glm::vec2 in, out;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // (3, 4) has length 5 and becomes (0.6, 0.8), while (0.3, -0.4) is short enough to pass
  // unchanged. One NaN or infinite component zeroes both, so the finite 0.5 beside the NaN is
  // dropped as well.
  const Case cases[] = {
      {{0.0f, 0.0f}, {0.0f, 0.0f}}, {{0.3f, -0.4f}, {0.3f, -0.4f}},  {{1.0f, 0.0f}, {1.0f, 0.0f}},
      {{3.0f, 4.0f}, {0.6f, 0.8f}}, {{-10.0f, 0.0f}, {-1.0f, 0.0f}}, {{nan, 0.5f}, {0.0f, 0.0f}},
      {{inf, 0.0f}, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    engine::Joystick j;
    j.Set(c.in, true);
    EXPECT_NEAR(j.Horizontal(), c.out.x, 1e-6f) << c.in.x << "," << c.in.y;
    EXPECT_NEAR(j.Vertical(), c.out.y, 1e-6f) << c.in.x << "," << c.in.y;
  }
}

TEST(Joystick, ClampingNeverLeavesALengthAboveOneAndClampingTwiceChangesNothing) {
  engine::Random random(7);
  for (int i = 0; i < 10000; ++i) {
    const glm::vec2 v{random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f)};
    const glm::vec2 once = engine::Joystick::Clamp(v);
    // Dividing by the length can round to slightly more than one. No tolerance is given here, so
    // Clamp has to absorb that itself.
    EXPECT_LE(glm::dot(once, once), 1.0f);
    EXPECT_EQ(engine::Joystick::Clamp(once), once);
  }
}

TEST(Joystick, ReleaseReturnsToRest) {
  engine::Joystick j;
  j.Set({0.2f, 0.9f}, true);
  EXPECT_TRUE(j.IsPressed());
  // 0.2 and 0.9 squared add up to 0.04 + 0.81 = 0.85, which is below one, so nothing is clamped.
  EXPECT_NEAR(j.Magnitude(), std::sqrt(0.85f), 1e-6f);
  j.Release();
  EXPECT_FALSE(j.IsPressed());
  EXPECT_EQ(j.Direction(), glm::vec2(0.0f));
}

class FloatingJoystickDrag : public ::testing::Test {
 protected:
  const glm::vec2 screen{1000.0f, 2000.0f};  // radius 0.1 x 1000 = 100 px
  engine::FloatingJoystick stick;
};

TEST_F(FloatingJoystickDrag, PressSetsTheOriginAndDragGivesOffsetOverRadius) {
  ASSERT_TRUE(stick.Press(1, {300.0f, 400.0f}, screen));
  EXPECT_EQ(stick.Origin(), glm::vec2(300.0f, 400.0f));
  EXPECT_FLOAT_EQ(stick.RadiusPixels(), 100.0f);
  EXPECT_EQ(stick.Value(), glm::vec2(0.0f));

  // The offset (50, -20) over the radius of 100 gives (0.5, -0.2).
  stick.Drag(1, {350.0f, 380.0f});
  EXPECT_NEAR(stick.Value().x, 0.5f, 1e-6f);
  EXPECT_NEAR(stick.Value().y, -0.2f, 1e-6f);
  EXPECT_NEAR(stick.Knob().x, 350.0f, 1e-3f);

  stick.Drag(1, {300.0f, 900.0f});  // far beyond the radius: full deflection, knob on the rim
  EXPECT_NEAR(stick.Value().y, 1.0f, 1e-6f);
  EXPECT_NEAR(stick.Knob().y, 500.0f, 1e-3f);

  stick.Release(1);
  EXPECT_FALSE(stick.IsPressed());
  EXPECT_EQ(stick.Value(), glm::vec2(0.0f));
}

TEST_F(FloatingJoystickDrag, IgnoresPressesAboveTheActiveAreaAndOtherFingers) {
  EXPECT_FALSE(stick.Press(1, {500.0f, 1700.0f}, screen));  // above 80 % of the height
  EXPECT_FALSE(stick.IsPressed());

  ASSERT_TRUE(stick.Press(1, {500.0f, 500.0f}, screen));
  EXPECT_FALSE(stick.Press(2, {100.0f, 100.0f}, screen));
  stick.Drag(2, {900.0f, 500.0f});
  EXPECT_EQ(stick.Value(), glm::vec2(0.0f));
  stick.Release(2);
  EXPECT_TRUE(stick.IsPressed());
}

}  // namespace
