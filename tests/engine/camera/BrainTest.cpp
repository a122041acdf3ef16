/*
 * Steps an engine frame by frame and checks where CameraBrain puts the render camera. Tests create
 * virtual cameras with Shot, call Step, then read the brain's live camera, the render camera's
 * pose and the recorded activations. Since Step advances time, the number of steps decides how far
 * a blend or damped follow has come. The cases run from choosing the live camera through blending
 * and interruption to following a target.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CameraFixture.h"

namespace camera_test {
namespace {

class Brain : public CameraTest {
 protected:
  engine::CameraBrain* brain = nullptr;
  engine::Camera* cam = nullptr;
  std::vector<std::pair<engine::VirtualCamera*, engine::VirtualCamera*>> activations;

  void SetUp() override {
    cam = &MainCamera();
    brain = &cam->gameObject().AddComponent<engine::CameraBrain>();
    // Half a second is 30 steps, and with the linear style each step covers an equal share of the
    // way, which makes the positions below predictable.
    brain->defaultBlend = 0.5f;
    brain->blendStyle = engine::CameraBlendStyle::Linear;
    // Records every switch as a from and to pair, so tests can check the order as well as the
    // number of changes.
    brain->CameraActivated.Subscribe([this](engine::VirtualCamera* from, engine::VirtualCamera* to) {
      activations.emplace_back(from, to);
    });
  }
  // The new camera is enabled at once and competes from the next Step, so the order of Shot calls
  // matters when priorities are equal.
  engine::VirtualCamera& Shot(const glm::vec3& position, int priority, float fov = 60) {
    engine::VirtualCamera& v = Make("Shot", position).AddComponent<engine::VirtualCamera>();
    v.priority = priority;
    v.fieldOfView = fov;
    return v;
  }
  glm::vec3 CamPos() const { return cam->transform().position(); }
};

TEST_F(Brain, TheHighestPriorityEnabledCameraGoesLiveWithACutAtFirst) {
  Shot({0, 0, 0}, 5);
  engine::VirtualCamera& high = Shot({4, 5, 6}, 20, 40);
  Shot({9, 9, 9}, 10);
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), &high);
  EXPECT_FALSE(brain->IsBlending());
  ExpectNear(CamPos(), {4, 5, 6});
  EXPECT_FLOAT_EQ(cam->fieldOfView, 40.0f);
  ASSERT_EQ(activations.size(), 1u);
  // There was no camera to leave, so the first activation carries null and nothing is blended.
  EXPECT_EQ(activations[0].first, nullptr);
  EXPECT_EQ(activations[0].second, &high);
}

TEST_F(Brain, ABlendTakesTheConfiguredTimeAndEndsExactlyOnTheTarget) {
  engine::VirtualCamera& a = Shot({0, 0, 0}, 10, 60);
  Step();
  engine::VirtualCamera& b = Shot({10, 0, 0}, 20, 30);
  b.transform().SetEulerAngles({0, 90, 0});
  Step();  // b goes live this frame and the blend has run one frame of 0.5 s
  EXPECT_EQ(brain->ActiveVirtualCamera(), &b);
  ASSERT_EQ(activations.size(), 2u);
  EXPECT_EQ(activations[1], std::make_pair(&a, &b));
  // One step has already run, so the loop covers frames 2 to 29 and leaves the blend one frame
  // short of its end.
  for (int frame = 2; frame < 30; ++frame) {
    Step();
    EXPECT_TRUE(brain->IsBlending()) << "frame " << frame;
  }
  // At 29/30 of the way x is about 9.67 and the field of view is 60 - 29 = 31.
  EXPECT_NEAR(CamPos().x, 10.0f * 29 / 30, 1e-3f);
  EXPECT_NEAR(cam->fieldOfView, 60.0f - 30.0f * 29 / 30, 1e-3f);
  Step();  // 30 frames = 0.5 s
  EXPECT_FALSE(brain->IsBlending());
  // Compared exactly, not within a tolerance: the finished blend has to land on the target's own
  // values without leftover rounding.
  EXPECT_EQ(CamPos(), glm::vec3(10, 0, 0));
  EXPECT_EQ(cam->fieldOfView, 30.0f);
  EXPECT_EQ(cam->transform().rotation(), b.transform().rotation());
}

TEST_F(Brain, DisablingTheLiveCameraFallsBackToTheNextAndTiesGoToTheLastSwitchedOn) {
  engine::VirtualCamera& low = Shot({1, 0, 0}, 10);
  engine::VirtualCamera& high = Shot({2, 0, 0}, 20);
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), &high);
  high.SetEnabled(false);
  // Forty steps outlast the 30-step blend, so the position checked next is the fallback camera's
  // own.
  Step(40);
  EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
  ExpectNear(CamPos(), {1, 0, 0});
  // Same priority as low but enabled later, so it wins the tie.
  engine::VirtualCamera& twin = Shot({3, 0, 0}, 10);
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), &twin);
  low.SetEnabled(false);
  low.SetEnabled(true);  // switched on again: now the latest of the two
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
  EXPECT_EQ(activations.back(), std::make_pair(&twin, &low));
}

TEST_F(Brain, WithNoCameraEnabledTheRenderCameraStaysWhereItWas) {
  engine::VirtualCamera& only = Shot({5, 5, 5}, 10);
  Step();
  only.gameObject().SetActive(false);
  Step(3);
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
  // With no live camera the brain leaves the last pose alone instead of returning to some default.
  ExpectNear(CamPos(), {5, 5, 5});
}

TEST_F(Brain, ABlendPausesWhileGameTimeStands) {
  Shot({0, 0, 0}, 10);
  Step();
  Shot({10, 0, 0}, 20);
  Step(6);
  const glm::vec3 at = CamPos();
  engine.time().timeScale = 0.0f;
  // At normal speed these 60 steps would have finished the blend; at time scale zero they must not
  // move it.
  Step(60);
  EXPECT_EQ(CamPos(), at);
  EXPECT_TRUE(brain->IsBlending());
  engine.time().timeScale = 1.0f;
  // Six of the 30 steps were done before the pause, so 24 more would do.
  Step(30);
  EXPECT_FALSE(brain->IsBlending());
}

TEST_F(Brain, AnInterruptedBlendStartsTheNextFromWhereThePictureIs) {
  Shot({0, 0, 0}, 10);
  Step();
  engine::VirtualCamera& b = Shot({10, 0, 0}, 20);
  Step(15);
  const glm::vec3 midway = CamPos();
  b.SetEnabled(false);  // back to the first camera, half-way there
  Step();
  // Midway is about 5, and one step of a new blend back to 0 gives about 4.83, inside the range of
  // 4.5 to 5. Starting from b's own position would jump to about 9.67 instead.
  EXPECT_LT(CamPos().x, midway.x);
  EXPECT_GT(CamPos().x, midway.x * 0.9f);
}

TEST_F(Brain, AFollowingCameraKeepsItsOffsetFromAMovingTarget) {
  engine::GameObject& officer = Make("Officer", {5, 0, 5});
  engine::VirtualCamera& follow = Shot({0, 0, 0}, 10);
  follow.follow = &officer;
  follow.lookAt = &officer;
  follow.followOffset = {0, 6, -6};
  Step();
  for (int i = 0; i < 20; ++i) {
    officer.transform().Translate({0.1f, 0, 0.2f});
    Step();
    // No damping is set on this camera, so it must keep up within the same frame.
    ExpectNear(CamPos(), officer.transform().position() + glm::vec3(0, 6, -6));
  }
  const glm::vec3 toTarget = glm::normalize(officer.transform().position() - CamPos());
  ExpectNear(cam->transform().forward(), toTarget);

  // In the target's space the offset turns with it: facing east puts the camera to the west.
  follow.followSpace = engine::FollowSpace::Target;
  officer.transform().SetEulerAngles({0, 90, 0});
  Step();
  // A yaw of 90 degrees turns the offset (0, 6, -6) into (-6, 6, 0); the height is not affected.
  ExpectNear(CamPos(), officer.transform().position() + glm::vec3(-6, 6, 0));
}

TEST_F(Brain, DampingClosesTheGapOverAboutItsTimeAndSnapsOnSwitchOn) {
  engine::GameObject& target = Make("Target", {0, 0, 0});
  engine::VirtualCamera& follow = Shot({50, 50, 50}, 10);
  follow.follow = &target;
  follow.followOffset = {0, 0, -10};
  follow.damping = 1.0f;
  Step();
  ExpectNear(CamPos(), {0, 0, -10});  // the first update jumps there
  // Moved only after the first update, because that one ignores damping and would hide the lag.
  target.transform().SetPosition({10, 0, 0});
  Step();
  // A gap that shrinks by a constant factor to 1% in 60 frames is about 9.26 after the first.
  const float firstGap = 10.0f - CamPos().x;
  EXPECT_GT(firstGap, 9.0f);
  EXPECT_LT(firstGap, 10.0f);
  Step(59);  // one second in all
  // One damping time leaves a hundredth of the gap, 0.1 out of 10, so damping is the time to close
  // 99% of it.
  EXPECT_NEAR(10.0f - CamPos().x, 0.1f, 0.01f);
}

}  // namespace
}  // namespace camera_test
