#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/Cameras.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr float kTimeSlack = 1e-4f;
}  // namespace

void CameraBrain::OnEnable() {
  engine().Module<Cameras>().Add(*this);
}

void CameraBrain::OnDisable() {
  if (Cameras* cams = engine().FindModule<Cameras>()) cams->Remove(*this);
}

float CameraBrain::BlendProgress() const {
  if (!blending_ || blendDuration_ <= 0.0f) return 1.0f;
  return std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
}

VirtualCamera* CameraBrain::Choose() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : engine().Module<Cameras>().virtualCameras()) {
    if (!v->IsActiveAndEnabled()) continue;
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activationOrder() > best->activationOrder()))
      best = v;
  }
  return best;
}

float CameraBrain::Eased(float t) const {
  if (blendStyle == CameraBlendStyle::EaseInOut) return t * t * (3.0f - 2.0f * t);
  return t;
}

void CameraBrain::Apply(const CameraState& s) {
  output_ = s;
  driven_ = true;
  transform().SetPosition(s.position);
  transform().SetRotation(s.rotation);
  if (driveFieldOfView)
    if (Camera* cam = GetComponent<Camera>()) cam->fieldOfView = s.fieldOfView;
}

void CameraBrain::Tick(float deltaTime) {
  VirtualCamera* chosen = Choose();
  VirtualCamera* previous = active_.Get();
  if (chosen != previous) {
    active_ = chosen;
    blending_ = driven_ && chosen != nullptr && blendStyle != CameraBlendStyle::Cut && defaultBlend > 0.0f;
    if (blending_) {
      blendFrom_ = output_;  // from where the picture is now, so an interrupted blend stays smooth
      blendElapsed_ = 0.0f;
      blendDuration_ = defaultBlend;
    }
    if (chosen) {
      CameraActivated.Raise(previous, chosen);
      // A listener may have switched this brain or the new camera off.
      if (!IsActiveAndEnabled()) return;
      chosen = active_.Get();
    }
  }
  if (!chosen) return;

  const CameraState target = chosen->State();
  if (!blending_) {
    Apply(target);
    return;
  }
  blendElapsed_ += std::max(deltaTime, 0.0f);
  // Frame times summed in floats fall a hair short of the duration (30 x 1/60 < 0.5).
  if (blendElapsed_ + kTimeSlack >= blendDuration_) {
    blending_ = false;
    Apply(target);  // land exactly on the camera, not a hair short of it
    return;
  }
  Apply(CameraState::Lerp(blendFrom_, target, Eased(blendElapsed_ / blendDuration_)));
}

}  // namespace engine
