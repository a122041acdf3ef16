// The HUD pointer to a criminal on a 1080 x 1920 screen, seen by a camera at the origin
// looking north: hidden on the target while it is on screen, on the border towards it
// otherwise, 70 pixels inside.
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "support/FieldSetter.h"
#include "ui/TrackingTargetUIComponent.h"

namespace uitest {
namespace {

class ScreenEdgePointer : public ::testing::Test {
 protected:
  ScreenEdgePointer() {
    engine.Module<engine::Screen>().SetSize(1080, 1920);
    engine::GameObject& cam = engine.scene().CreateGameObject("Main Camera");
    cam.AddComponent<engine::Camera>().isMain = true;
    engine::GameObject& hud = engine.scene().CreateGameObject("HUD");
    hud.AddComponent<engine::Canvas>();
    engine::GameObject& root = engine.scene().CreateGameObject("Tracking UI", &hud.transform());
    pointer = &root.AddComponent<TrackingTargetUIComponent>();
    tracking = &engine.scene().CreateGameObject("Tracking", &root.transform());
    arrow = &engine.scene().CreateGameObject("Arrow", &tracking->transform());
    tracking->SetActive(false);
    support::SetField(*pointer, "_tracking", static_cast<engine::Object*>(tracking));
    support::SetField(*pointer, "_arrow", static_cast<engine::Object*>(arrow));
    engine.RunFrames(1, 1.0f / 60.0f);
  }
  glm::vec2 Where() const { return glm::vec2(pointer->transform().position()); }
  glm::vec2 Points() const { return glm::vec2(arrow->transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f)); }

  engine::Engine engine;
  TrackingTargetUIComponent* pointer = nullptr;
  engine::GameObject* tracking = nullptr;
  engine::GameObject* arrow = nullptr;
};

struct Case {
  const char* name;
  glm::vec3 target;
  bool shown;
  glm::vec2 at;
  glm::vec2 points;  // checked only while shown
};

class PointerCases : public ScreenEdgePointer, public ::testing::WithParamInterface<Case> {};

TEST_P(PointerCases, SitsWhereTheRulesPutIt) {
  const Case& c = GetParam();
  pointer->TrackingTarget(c.target);
  EXPECT_EQ(tracking->activeSelf(), c.shown);
  EXPECT_NEAR(Where().x, c.at.x, 0.5f);
  EXPECT_NEAR(Where().y, c.at.y, 0.5f);
  if (c.shown) {
    EXPECT_NEAR(Points().x, c.points.x, 1e-3f);
    EXPECT_NEAR(Points().y, c.points.y, 1e-3f);
  }
}

const float kDiagonal = 0.70710678f;

INSTANTIATE_TEST_SUITE_P(
    Targets, PointerCases,
    ::testing::Values(
        // On screen: hidden, on the target itself.
        Case{"StraightAheadOnScreenSitsOnTheTargetHidden", {0, 0, 10}, false, {540, 960}, {}},
        // 30 px from the left edge: still on screen, kept 70 px inside.
        Case{"NearTheLeftEdgeIsClampedSeventyPixelsIn", {-3.0672f, 0, 10}, false, {70, 960}, {}},
        // Exactly to the right: n.y is 0, taken as 0.01, so the pointer rides the right border.
        Case{"ExactlyToTheRightRidesTheRightBorder", {100, 0, 1}, true, {1010, 965.4f}, {1, 0}},
        // Exactly above: n.x is 0, taken as 0.01.
        Case{"ExactlyAboveRidesTheTopBorder", {0, 100, 1}, true, {549.6f, 1850}, {0, 1}},
        // Up and to the right at 45 degrees on screen: the side border comes first.
        Case{"DiagonallyUpRightMeetsTheSideFirst", {50, 50, 1}, true, {1010, 1500}, {kDiagonal, kDiagonal}},
        // Behind the camera and above it: the mirrored projection is turned back, so up.
        Case{"BehindAndAboveStillPointsUp", {0, 5, -10}, true, {549.6f, 1850}, {0, 1}},
        Case{"BehindAndLeftPointsLeft", {-5, 0, -10}, true, {70, 965.4f}, {-1, 0}}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

TEST_F(ScreenEdgePointer, ATargetOnTheCamerasPlaneChangesNothing) {
  pointer->TrackingTarget({100, 0, 1});  // shown on the right border first
  const glm::vec2 before = Where();
  const glm::quat turn = arrow->transform().rotation();
  pointer->TrackingTarget({-5, 0, 0});
  EXPECT_TRUE(tracking->activeSelf());
  EXPECT_EQ(Where(), before);
  EXPECT_EQ(arrow->transform().rotation(), turn);
}

TEST_F(ScreenEdgePointer, FollowsTheTargetFromOffScreenOntoIt) {
  pointer->TrackingTarget({100, 0, 1});
  EXPECT_TRUE(tracking->activeSelf());
  pointer->TrackingTarget({0, 0, 10});
  EXPECT_FALSE(tracking->activeSelf());
  EXPECT_NEAR(Where().x, 540.0f, 0.5f);
}

}  // namespace
}  // namespace uitest
