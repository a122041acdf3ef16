/*
 * Checks the easing curves as plain functions from progress to eased fraction. Two tests walk the
 * enum's own entries, so a newly added ease is covered by them without edits, while the exact
 * shape of a curve is held by a table of worked values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EaseValue;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (const auto& entry : engine::EnumEntries<Ease>()) {
    const auto ease = static_cast<Ease>(entry.value);
    EXPECT_FLOAT_EQ(EaseValue(ease, 0.0f), 0.0f) << entry.name;
    EXPECT_FLOAT_EQ(EaseValue(ease, 1.0f), 1.0f) << entry.name;
  }
}

TEST(EaseTest, ProgressOutsideTheDurationIsClampedToTheEnds) {
  // OutBack runs past its end value on the way, so clamping must apply to the progress, not to the
  // result.
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutBack, -0.5f), 0.0f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 1.5f), 1.0f);
}

struct Point {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, EachCurveFollowsItsEquation) {
  const float s = std::sqrt(0.75f);
  // An Out curve is its In curve turned round, 1 - In(1 - t): OutBounce gives 0.765625 at 0.5, so
  // InBounce gives 0.234375. Back and elastic curves leave the range 0 to 1, hence -0.0876975 and
  // 1.25. OutBounce reaches 1 early, at 1/2.75, its first landing.
  const Point points[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 1.0f - s},
      {Ease::OutCirc, 0.5f, s},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InElastic, 0.9f, -0.25f},
      {Ease::OutElastic, 0.1f, 1.25f},
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
  };
  for (const Point& p : points)
    EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f) << engine::EnumName(p.ease) << " at " << p.t;
}

TEST(EaseTest, InOutCurvesAreHalfwayAtHalfTime) {
  // The two halves of an InOut curve meet at this point, so a wrong scale or offset in either
  // shows up as a jump here.
  for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                    Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
    EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-5f) << engine::EnumName(ease);
}

TEST(EaseTest, ContentNamesEveryEase) {
  // Looking up each entry's name must lead back to the same value, and an unknown name must give
  // an empty result instead of some default ease.
  for (const auto& entry : engine::EnumEntries<Ease>())
    EXPECT_EQ(engine::EnumFromName<Ease>(entry.name), static_cast<Ease>(entry.value));
  EXPECT_EQ(engine::EnumFromName<Ease>("OutBack"), Ease::OutBack);
  EXPECT_FALSE(engine::EnumFromName<Ease>("Wobbly").has_value());
}

}  // namespace
