/*
 * Checks the camera's mapping between world, screen and viewport points, its rays, its clip-space
 * matrix and the choice of the main camera. The tests place a camera, project points whose pixel
 * can be worked out by hand and compare. The expected numbers rest on a screen that starts at 1080
 * by 1920 with y growing upward, and on a default vertical field of view of 60 degrees. The z of a
 * screen point is its depth along the camera's forward direction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "CameraFixture.h"

namespace camera_test {
namespace {

using Projection = CameraTest;

TEST_F(Projection, WorldToScreenAndBackReturnsTheSamePoint) {
  engine::Camera& cam = MainCamera({3, 12, -9});
  cam.transform().LookAt({0, 0, 4});
  // All five points lie ahead of the camera, the last one only about 1.9 units away. The way back
  // works because z carries the depth; x and y alone would fix a line, not a point.
  const glm::vec3 points[] = {{0, 0, 4}, {5, 1, 8}, {-7, 3, 20}, {2, -1, 0.5f}, {0, 11, -8}};
  for (bool ortho : {false, true}) {
    cam.orthographic = ortho;
    for (const glm::vec3& p : points) {
      const glm::vec3 s = cam.WorldToScreenPoint(p);
      ExpectNear(cam.ScreenToWorldPoint(s), p, 2e-3f);
      const glm::vec3 v = cam.WorldToViewportPoint(p);
      ExpectNear(cam.ViewportToWorldPoint(v), p, 2e-3f);
    }
  }
}

TEST_F(Projection, APortraitScreenShowsTheVerticalFieldOfViewAndANarrowerWidth) {
  engine::Camera& cam = MainCamera();
  // Half of the 60 degree angle. At depth 10 the half height is 10 * 0.577 = 5.77, which lands on
  // the top edge at 1920, and the half width is 5.77 * 0.5625 = 3.25, which lands on the right
  // edge at 1080.
  const float t = std::tan(glm::radians(30.0f));
  const float aspect = 1080.0f / 1920.0f;
  EXPECT_FLOAT_EQ(cam.aspect(), aspect);
  ExpectNear(cam.WorldToScreenPoint({0, 0, 10}), {540, 960, 10});
  ExpectNear(cam.WorldToScreenPoint({0, 10 * t, 10}), {540, 1920, 10});
  ExpectNear(cam.WorldToScreenPoint({0, -10 * t, 10}), {540, 0, 10});
  ExpectNear(cam.WorldToScreenPoint({10 * t * aspect, 0, 10}), {1080, 960, 10});
  // East is to the right and up is up: the frame Transform::LookAt turns objects in.
  const glm::vec3 east = cam.WorldToScreenPoint({1, 1, 10});
  EXPECT_GT(east.x, 540.0f);
  EXPECT_GT(east.y, 960.0f);
}

TEST_F(Projection, TurningTheScreenToLandscapeWidensTheViewAtTheSameVerticalAngle) {
  engine::Camera& cam = MainCamera();
  const float t = std::tan(glm::radians(30.0f));
  // The camera exists before the resize, so it has to follow the new size. The half height at
  // depth 10 stays 5.77 while the half width grows to 5.77 * 16 / 9 = 10.26.
  engine.Module<engine::Screen>().SetSize(1920, 1080);
  ExpectNear(cam.WorldToScreenPoint({0, 10 * t, 10}), {960, 1080, 10});
  ExpectNear(cam.WorldToScreenPoint({10 * t * 1920.0f / 1080.0f, 0, 10}), {1920, 540, 10});
}

TEST_F(Projection, APointBehindTheCameraHasNegativeDepthAndIsMirroredThroughTheCentre) {
  engine::Camera& cam = MainCamera();
  const glm::vec3 ahead = cam.WorldToScreenPoint({2, 1, 10});
  const glm::vec3 behind = cam.WorldToScreenPoint({2, 1, -10});
  // Dividing by a negative depth flips both offsets from the centre: x is about 872.6 ahead and
  // 207.4 behind.
  EXPECT_FLOAT_EQ(behind.z, -10.0f);
  EXPECT_NEAR(behind.x - 540.0f, -(ahead.x - 540.0f), 1e-2f);
  EXPECT_NEAR(behind.y - 960.0f, -(ahead.y - 960.0f), 1e-2f);
  // On the camera's own plane there is no picture position, but the numbers stay finite.
  const glm::vec3 beside = cam.WorldToScreenPoint({2, 0, 0});
  EXPECT_TRUE(std::isfinite(beside.x) && std::isfinite(beside.y));
  EXPECT_FLOAT_EQ(beside.z, 0.0f);
}

TEST_F(Projection, OrthographicSizeIsHalfTheVisibleHeight) {
  engine::Camera& cam = MainCamera({0, 0, -5});
  cam.orthographic = true;
  // Half height 4 reaches the top edge whatever the depth, and half width is 4 * 0.5625 = 2.25.
  // Depth still counts from the camera at z -5, so a point at z 20 reads 25.
  cam.orthographicSize = 4;
  ExpectNear(cam.WorldToScreenPoint({0, 4, 20}), {540, 1920, 25});
  ExpectNear(cam.WorldToScreenPoint({4 * 1080.0f / 1920.0f, 0, 1}), {1080, 960, 6});
}

TEST_F(Projection, ARayThroughAPixelPassesThroughTheWorldPointShownThere) {
  engine::Camera& cam = MainCamera({0, 10, -10});
  cam.transform().LookAt({0, 0, 0});
  for (bool ortho : {false, true}) {
    cam.orthographic = ortho;
    const glm::vec3 target(3, 0, 2);
    const glm::vec3 s = cam.WorldToScreenPoint(target);
    const engine::Ray ray = cam.ScreenPointToRay({s.x, s.y});
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // With a unit direction the dot product is the distance along the ray to the spot nearest the
    // target. That spot equals the target only if the ray really passes through it.
    const float along = glm::dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 2e-3f);
    // The origin lies on the near plane.
    EXPECT_NEAR(glm::dot(ray.origin - cam.transform().position(), cam.transform().forward()), cam.nearClip,
                1e-4f);
  }
}

TEST_F(Projection, ViewProjectionPutsTheNearAndFarPlanesAtClipDepthMinusOneAndOne) {
  engine::Camera& cam = MainCamera({1, 2, 3});
  cam.transform().SetEulerAngles({20, 40, 0});
  const glm::vec3 f = cam.transform().forward();
  for (auto [distance, ndcZ] : {std::pair{cam.nearClip, -1.0f}, std::pair{cam.farClip, 1.0f}}) {
    const glm::vec4 clip =
        cam.viewProjectionMatrix() * glm::vec4(cam.transform().position() + f * distance, 1);
    EXPECT_NEAR(clip.z / clip.w, ndcZ, 1e-4f);
  }
}

TEST_F(Projection, TheMainCameraIsTheFirstEnabledOneMarkedMain) {
  EXPECT_EQ(engine::Camera::Main(engine.scene()), nullptr);
  engine::Camera& other = Make("Other").AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(engine.scene()), nullptr);
  engine::Camera& main = MainCamera();
  EXPECT_EQ(engine::Camera::Main(engine.scene()), &main);
  main.gameObject().SetActive(false);
  EXPECT_EQ(engine::Camera::Main(engine.scene()), nullptr);
  other.isMain = true;
  EXPECT_EQ(engine::Camera::Main(engine.scene()), &other);
}

}  // namespace
}  // namespace camera_test
