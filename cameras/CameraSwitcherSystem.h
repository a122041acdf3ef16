#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "framework/signals/CameraType.h"
#include "framework/states/GameSystem.h"

class CameraSwitcherComponent;

// Keeps exactly the cameras of one role live. It starts on the officer's camera and follows
// every CameraSwitcherSignal after that.
class CameraSwitcherSystem : public Morvane::GameSystem {
 public:
  void OnInit() override;
  void OnDestroy() override;

  void OnCameraSwitcher(CameraType type);

  const std::vector<engine::Handle<CameraSwitcherComponent>>& Cameras() const { return _cameras; }

 private:
  std::vector<engine::Handle<CameraSwitcherComponent>> _cameras;
  bool subscribed_ = false;
};
