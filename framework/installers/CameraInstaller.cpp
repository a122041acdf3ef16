/*
 * Adjusts camera views so that framing authored for one target resolution holds on other screens.
 * Process captures each camera's authored value in fovDictionary, fits them all and then listens
 * for window resizes, which refit them. Every fit starts from the captured value and never from
 * the camera's current one, so repeated resizes do not drift. With scaleFOV off, nothing is
 * captured or changed.
 */
#include "framework/installers/CameraInstaller.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace Morvane {

void CameraInstaller::Process() {
  if (!scaleFOV) return;
  if (allCameras) {
    // Switched-off cameras too: one switched on later must already have its fitted angle.
    for (engine::Camera* c : scene().FindObjectsOfType<engine::Camera>(/*includeInactive=*/true)) Capture(*c);
  } else {
    for (auto& c : cameras)
      if (engine::Camera* camera = c.Get()) Capture(*camera);
  }
  Resize();
  // A desktop window can change size; the authored values are kept, so refitting is exact.
  engine().Module<engine::Screen>().Resized.Subscribe(this, &CameraInstaller::OnScreenResized);
  listening_ = true;
}

void CameraInstaller::OnDestroy() {
  // Process returns early when scaling is off, so there may be no subscription to remove.
  if (listening_)
    engine().Module<engine::Screen>().Resized.Unsubscribe(this, &CameraInstaller::OnScreenResized);
  listening_ = false;
}

void CameraInstaller::OnScreenResized(int, int) {
  Resize();
}

const float* CameraInstaller::AuthoredValue(const engine::Camera& camera) const {
  for (const auto& [handle, value] : fovDictionary)
    if (handle.Get() == &camera) return &value;
  return nullptr;
}

void CameraInstaller::Capture(engine::Camera& camera) {
  // The first capture stands. Capturing again after a fit would record the fitted value as if it
  // were the authored one.
  if (AuthoredValue(camera)) return;
  fovDictionary.emplace_back(engine::Handle<engine::Camera>(&camera),
                             camera.orthographic ? camera.orthographicSize : camera.fieldOfView);
}

void CameraInstaller::AddCamera(engine::Camera& camera, bool autoResize) {
  if (!scaleFOV) return;
  if (AuthoredValue(camera)) {
    engine::log::Info("Camera was already added");
    return;
  }
  Capture(camera);
  // Without autoResize the camera keeps its authored view until the next Resize.
  if (autoResize) Resize();
}

void CameraInstaller::Resize() {
  if (!scaleFOV) {
    engine::log::Info("Resize is disabled in Installer's settings");
    return;
  }
  const auto& screen = engine().Module<engine::Screen>();
  const float screenAspect = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
  float targetAspect = targetResolution.x / targetResolution.y;
  if (clampAspectRatio) targetAspect = std::clamp(targetAspect, screenRatioClamp.x, screenRatioClamp.y);
  engine::log::Info("Current screen size is {}x{}. Aspect ratio is {}", screen.width(), screen.height(),
                    screenAspect);

  // The default target of 1080x1920 has an aspect of 0.5625, so a 16:9 screen at about 1.78 counts
  // as wider.
  const bool wider = keepVerticalWhenWider && screenAspect > targetAspect;
  for (const auto& [handle, authored] : fovDictionary) {
    engine::Camera* camera = handle.Get();
    // Entries of destroyed cameras stay in the list and are skipped here.
    if (!camera) continue;
    if (wider) {
      // The authored vertical view, and more of the world to the sides.
      (camera->orthographic ? camera->orthographicSize : camera->fieldOfView) = authored;
    } else if (camera->orthographic) {
      // The size is a length, not an angle: the same horizontal extent is a linear rescale.
      camera->orthographicSize = authored * targetAspect / screenAspect;
    } else {
      camera->fieldOfView = FitVerticalAngle(authored, targetAspect, screenAspect);
    }
  }
}

// Converts the vertical angle to the horizontal one at the target aspect, then back to a vertical
// one at the screen's. For example, 60 degrees authored at 0.5625 becomes about 70.3 on a
// 1080x2340 screen (aspect 0.4615): the narrower screen needs a taller view to keep the same
// width. Equal aspects give the authored angle back.
float CameraInstaller::FitVerticalAngle(float authored, float targetAspect, float screenAspect) {
  const float horizontal = 2.0f * std::atan(targetAspect * std::tan(authored * 0.017453292f / 2.0f));
  return 2.0f * std::atan(std::tan(horizontal / 2.0f) / screenAspect) * 57.29578f;
}

}  // namespace Morvane
