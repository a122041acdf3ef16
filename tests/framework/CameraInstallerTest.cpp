/*
 * Checks how camera views are fitted when the screen's shape differs from the one they were
 * authored for. The fixture sets a 1920x1080 screen against a 1080x1920 target, and each test
 * adjusts the installer's settings before Process reads them. Process fits the cameras already in
 * the scene, while AddCamera takes in later ones. Resize, or a change of the screen's size, fits
 * them again. Those fits start from the authored value the installer remembers, so they do not
 * build up on one another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "framework/installers/CameraInstaller.h"
#include "support/FieldSetter.h"

namespace test {
namespace {

using engine::log::Level;

class CameraInstall : public ::testing::Test {
 protected:
  CameraInstall() {
    engine.Module<engine::Screen>().SetSize(1920, 1080);
    auto& go = engine.scene().CreateGameObject("Installers");
    installer = &go.AddComponent<Morvane::CameraInstaller>();
    support::SetField(*installer, "scaleFOV", true);
    support::SetField(*installer, "allCameras", true);
    // A portrait target of 1080 by 1920 has a ratio of 0.5625, against 1.7777778 for the fixture's
    // screen.
    support::SetField(*installer, "targetResolution", glm::vec2(1080, 1920));
  }
  // The angle is set before the installer sees the camera, because the value found at that moment
  // is the one it remembers as authored.
  engine::Camera& MakeCamera(const char* name, float fov) {
    auto& c = engine.scene().CreateGameObject(name).AddComponent<engine::Camera>();
    c.fieldOfView = fov;
    return c;
  }

  engine::Engine engine;
  Morvane::CameraInstaller* installer = nullptr;
};

TEST_F(CameraInstall, KeepsThePortraitHorizontalViewOnALandscapeScreen) {
  auto& camera = MakeCamera("Main Camera", 60.0f);
  // The capture has to exist before Process runs, or the line about the screen size would be
  // missed.
  engine::log::Capture capture;
  installer->Process();
  // targetAspect 0.5625 gives a horizontal angle of about 36.0 degrees; on 16:9 that is
  // a vertical angle of about 20.7.
  EXPECT_NEAR(camera.fieldOfView, 20.7f, 0.05f);
  EXPECT_TRUE(capture.Contains(Level::Info, "Current screen size is 1920x1080. Aspect ratio is 1.7777778"));
}

TEST_F(CameraInstall, AskedToKeepTheVerticalViewAWiderScreenShowsMoreToTheSidesAndANarrowerOneIsFitted) {
  support::SetField(*installer, "keepVerticalWhenWider", true);
  auto& camera = MakeCamera("Main Camera", 60.0f);
  auto& map = MakeCamera("Map Camera", 60.0f);
  map.orthographic = true;
  map.orthographicSize = 16.0f;
  installer->Process();
  // The screen's ratio of 1.78 is above the target's 0.5625, so with the switch on both the angle
  // and the orthographic size stay as authored.
  EXPECT_FLOAT_EQ(camera.fieldOfView, 60.0f);
  EXPECT_FLOAT_EQ(map.orthographicSize, 16.0f);
  // A phone narrower than the authored 9:16 is fitted by the formula, as without the switch.
  engine.Module<engine::Screen>().SetSize(1080, 2400);
  // 1080 by 2400 is a ratio of 0.45, below 0.5625, so the view has to grow: 60 degrees becomes
  // about 71.6, and the size of 16 becomes 20. Setting the screen's size is enough to cause the
  // new fit; Resize is not called.
  EXPECT_FLOAT_EQ(camera.fieldOfView, Morvane::CameraInstaller::FitVerticalAngle(60.0f, 0.5625f, 0.45f));
  EXPECT_GT(camera.fieldOfView, 60.0f);
  EXPECT_FLOAT_EQ(map.orthographicSize, 16.0f * 0.5625f / 0.45f);
}

TEST_F(CameraInstall, SameShapeScreenKeepsTheAuthoredAngle) {
  // Half the target's resolution with the same ratio of 0.5625: the fit depends on shape and not
  // on pixel count.
  engine.Module<engine::Screen>().SetSize(540, 960);
  auto& camera = MakeCamera("Main Camera", 60.0f);
  installer->Process();
  EXPECT_NEAR(camera.fieldOfView, 60.0f, 1e-3f);
}

TEST_F(CameraInstall, RefittingStartsFromTheAuthoredAngleEveryTime) {
  auto& camera = MakeCamera("Main Camera", 60.0f);
  installer->Process();
  const float once = camera.fieldOfView;
  // A second fit that began from the fitted 20.7 degrees would shrink the view to about 6.6. Equal
  // results show that it begins from 60 again.
  installer->Resize();
  EXPECT_FLOAT_EQ(camera.fieldOfView, once);
  EXPECT_EQ(*installer->AuthoredValue(camera), 60.0f);
  // The window changes shape: the same authored angle is fitted to the new screen.
  engine.Module<engine::Screen>().SetSize(1080, 1920);
  EXPECT_NEAR(camera.fieldOfView, 60.0f, 1e-3f);
}

TEST_F(CameraInstall, ClampsTheTargetRatioNotTheScreens) {
  support::SetField(*installer, "clampAspectRatio", true);
  // The target's 0.5625 is raised to the lower bound, which equals the screen's ratio, so nothing
  // is left to fit. Clamping the screen's ratio instead would leave it at 1.78 and still give 20.7
  // degrees.
  support::SetField(*installer, "screenRatioClamp", glm::vec2(1.7777778f, 2.0f));
  auto& camera = MakeCamera("Main Camera", 60.0f);
  installer->Process();
  EXPECT_NEAR(camera.fieldOfView, 60.0f, 1e-3f);  // the target is clamped to the screen's shape
}

TEST_F(CameraInstall, OrthographicSizeKeepsTheHorizontalExtent) {
  auto& camera = MakeCamera("Map Camera", 60.0f);
  camera.orthographic = true;
  camera.orthographicSize = 16.0f;
  installer->Process();
  // For an orthographic camera the size is scaled by target ratio over screen ratio: 16 * 0.5625 /
  // 1.7777778 = 5.0625. Its field of view is left alone.
  EXPECT_FLOAT_EQ(camera.orthographicSize, 16.0f * 0.5625f / (1920.0f / 1080.0f));
  EXPECT_FLOAT_EQ(camera.fieldOfView, 60.0f);
}

TEST_F(CameraInstall, HandlesOnlyTheListedCamerasWhenNotAll) {
  auto& listed = MakeCamera("Listed", 60.0f);
  auto& other = MakeCamera("Other", 60.0f);
  support::SetField(*installer, "allCameras", false);
  support::SetField(*installer, "cameras", std::vector<engine::Object*>{&listed});
  installer->Process();
  EXPECT_NEAR(listed.fieldOfView, 20.7f, 0.05f);
  EXPECT_EQ(other.fieldOfView, 60.0f);
}

TEST_F(CameraInstall, AddingAHandledCameraAgainChangesNothing) {
  auto& camera = MakeCamera("Main Camera", 60.0f);
  installer->Process();
  const float fitted = camera.fieldOfView;
  engine::log::Capture capture;
  // Although a fit is asked for, a known camera is turned away with a log line. Taking it in again
  // would record the fitted 20.7 degrees as the authored angle.
  installer->AddCamera(camera, true);
  EXPECT_THAT(capture.Lines(),
              ::testing::ElementsAre(engine::log::LogLine{Level::Info, "Camera was already added"}));
  EXPECT_EQ(camera.fieldOfView, fitted);
  EXPECT_EQ(*installer->AuthoredValue(camera), 60.0f);
}

TEST_F(CameraInstall, AddedCameraIsFittedWhenAsked) {
  // Process runs while the scene has no camera, so the one made next can reach the installer
  // through AddCamera alone.
  installer->Process();
  auto& late = MakeCamera("Late", 60.0f);
  // With false the camera is taken in but keeps its angle until the next Resize.
  installer->AddCamera(late, false);
  EXPECT_EQ(late.fieldOfView, 60.0f);
  installer->Resize();
  EXPECT_NEAR(late.fieldOfView, 20.7f, 0.05f);
}

TEST_F(CameraInstall, FitsEveryCameraOfTheSceneWhetherSwitchedOnOrNot) {
  // A camera switched off at start-up may be switched on later; it must not keep the
  // unfitted angle, now or after the window changes shape.
  auto& on = MakeCamera("Main Camera", 60.0f);
  auto& disabled = MakeCamera("Disabled", 60.0f);
  disabled.SetEnabled(false);
  auto& inactive = MakeCamera("Inactive", 60.0f);
  inactive.gameObject().SetActive(false);
  auto& parent = engine.scene().CreateGameObject("Cutscene Rig");
  auto& nested =
      engine.scene().CreateGameObject("Nested", &parent.transform()).AddComponent<engine::Camera>();
  nested.fieldOfView = 60.0f;
  // The nested camera's own object stays switched on; it is inactive through its parent, which a
  // check of its own flag would not notice.
  parent.SetActive(false);
  const std::pair<const char*, engine::Camera*> cameras[] = {{"on", &on},
                                                             {"disabled component", &disabled},
                                                             {"inactive object", &inactive},
                                                             {"inactive parent", &nested}};

  installer->Process();
  // The cameras are switched on after Process, so the angles checked below were fitted while they
  // were still off.
  disabled.SetEnabled(true);
  inactive.gameObject().SetActive(true);
  parent.SetActive(true);
  for (const auto& [what, camera] : cameras) {
    // The same checks run for all four cameras, and the trace names the one that failed.
    SCOPED_TRACE(what);
    EXPECT_NEAR(camera->fieldOfView, 20.7f, 0.05f);
    ASSERT_NE(installer->AuthoredValue(*camera), nullptr);
    EXPECT_EQ(*installer->AuthoredValue(*camera), 60.0f);
  }
  // The screen now has the target's shape, so a remembered camera returns to its authored 60
  // degrees; one that had been missed could not be told apart here, which is why the landscape fit
  // is checked first.
  engine.Module<engine::Screen>().SetSize(1080, 1920);
  for (const auto& [what, camera] : cameras) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-3f);
  }
}

TEST_F(CameraInstall, SwitchedOffScalingTouchesNoCameraAndSaysSo) {
  support::SetField(*installer, "scaleFOV", false);
  auto& camera = MakeCamera("Main Camera", 60.0f);
  installer->Process();
  installer->AddCamera(camera, true);
  // The capture starts after Process and AddCamera, so the message found in it comes from Resize.
  engine::log::Capture capture;
  installer->Resize();
  EXPECT_EQ(camera.fieldOfView, 60.0f);
  // With scaling off neither Process nor AddCamera remembers the camera, so there is no authored
  // value to point to.
  EXPECT_EQ(installer->AuthoredValue(camera), nullptr);
  EXPECT_TRUE(capture.Contains(Level::Info, "Resize is disabled in Installer's settings"));
}

}  // namespace
}  // namespace test
