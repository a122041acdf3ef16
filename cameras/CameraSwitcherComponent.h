#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/signals/CameraType.h"

namespace engine {
class VirtualCamera;
}

// Gives the virtual camera on its object a role; the switching system turns cameras on and
// off by role.
class CameraSwitcherComponent : public engine::Component {
 public:
  void Awake() override;

  ::CameraType CameraType() const { return _cameraType; }
  // The virtual camera on this object. Cameras parked on switched-off objects have not woken
  // yet when the switcher collects them, so the first ask looks it up too.
  engine::VirtualCamera* VirtualCamera();

  ENGINE_FIELDS(engine::Component, _cameraType)

 private:
  ::CameraType _cameraType = ::CameraType::Player;
  engine::Handle<engine::VirtualCamera> virtualCamera_;
};
