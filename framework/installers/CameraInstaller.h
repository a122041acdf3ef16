#pragma once
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Handle.h"
#include "framework/installers/Installer.h"

namespace Morvane {

// Fits the cameras' view to the screen: the designers author each camera's angle for one
// target resolution, and this keeps the horizontal view of that resolution on any screen.
// With `keepVerticalWhenWider`, a screen wider than the target keeps the authored vertical
// view instead and shows more to the sides: keeping the horizontal view there zooms in (a
// 16:9 monitor would show a third of the portrait view). Narrower screens are fitted as
// always.
class CameraInstaller : public Installer {
 public:
  int Order() const override { return 1000; }
  void Process() override;
  void OnDestroy() override;

  // Handles one more camera (nothing when scaling is off); refits at once if `autoResize`.
  void AddCamera(engine::Camera& camera, bool autoResize);
  // Refits every handled camera from its authored angle (so calling it again never compounds).
  void Resize();

  // The authored angle (degrees) or orthographic size of a handled camera; null when the
  // camera is not handled.
  const float* AuthoredValue(const engine::Camera& camera) const;

  ENGINE_FIELDS(Installer, scaleFOV, allCameras, clampAspectRatio, cameras, targetResolution,
                screenRatioClamp, keepVerticalWhenWider)

  // The fitting formula: the vertical angle (degrees) that shows, on a screen of
  // `screenAspect`, the horizontal view `authored` gives at `targetAspect`.
  static float FitVerticalAngle(float authored, float targetAspect, float screenAspect);

 private:
  void Capture(engine::Camera& camera);
  void OnScreenResized(int width, int height);

  bool scaleFOV = false;
  bool allCameras = false;
  bool clampAspectRatio = false;
  std::vector<engine::Handle<engine::Camera>> cameras;
  glm::vec2 targetResolution{1080.0f, 1920.0f};
  glm::vec2 screenRatioClamp{0.0f, 10.0f};
  bool keepVerticalWhenWider = false;
  // Each handled camera with its authored value, in the order they were added.
  std::vector<std::pair<engine::Handle<engine::Camera>, float>> fovDictionary;
  bool listening_ = false;
};

}  // namespace Morvane
