#pragma once
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {

class VirtualCamera;

enum class CameraBlendStyle { Cut, EaseInOut, Linear };
ENGINE_ENUM_NAMES(CameraBlendStyle, Cut, EaseInOut, Linear)

// Sits on the render camera's object and drives it from the virtual cameras. Each frame,
// in the camera phase, it picks the enabled virtual camera with the highest priority (ties:
// the one switched on last). When that choice changes it raises CameraActivated and blends
// from wherever the render camera is at that moment (mid-blend included) to the new camera,
// position, rotation and field of view, over `defaultBlend` seconds; the very first choice
// is a cut. Blends run on game time like everything else the game animates, so they pause
// with a time scale of 0 unless `ignoreTimeScale` is set. With no virtual camera enabled
// the render camera stays where it was left.
class CameraBrain : public Component {
 public:
  float defaultBlend = 1.0f;  // seconds
  CameraBlendStyle blendStyle = CameraBlendStyle::EaseInOut;
  // Off leaves the render camera's lens alone (someone else fits it to the screen).
  bool driveFieldOfView = true;
  bool ignoreTimeScale = false;
  ENGINE_FIELDS(Component, defaultBlend, blendStyle, driveFieldOfView, ignoreTimeScale)

  void OnEnable() override;
  void OnDisable() override;

  VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
  bool IsBlending() const { return blending_; }
  float BlendProgress() const;  // 0..1 of the running blend; 1 when none runs
  // What the brain last gave the render camera.
  const CameraState& CurrentState() const { return output_; }

  // (from, to) when a camera goes live; `from` is null for the first one or when the
  // previous camera was destroyed.
  Event<VirtualCamera*, VirtualCamera*> CameraActivated;

  // The camera phase: choose, blend, apply.
  void Tick(float deltaTime);

 private:
  VirtualCamera* Choose() const;
  float Eased(float t) const;
  void Apply(const CameraState& s);

  Handle<VirtualCamera> active_;
  bool driven_ = false;  // the render camera has been placed by this brain
  bool blending_ = false;
  float blendElapsed_ = 0.0f;
  float blendDuration_ = 0.0f;
  CameraState blendFrom_;
  CameraState output_;
};

}  // namespace engine
