#include "cameras/CameraSwitcherSystem.h"

#include "cameras/CameraSwitcherComponent.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/CameraSwitcherSignal.h"

void CameraSwitcherSystem::OnInit() {
  // Parked cameras count too: a role's cameras are usually switched off until asked for.
  _cameras.clear();
  for (CameraSwitcherComponent* c : scene().FindObjectsOfType<CameraSwitcherComponent>(true))
    _cameras.emplace_back(c);
  game->Cameras = _cameras;
  OnCameraSwitcher(CameraType::Player);
  engine().Module<engine::SignalBus>().Get<CameraSwitcherSignal>().AddListener(
      this, &CameraSwitcherSystem::OnCameraSwitcher, 0);
  subscribed_ = true;
}

void CameraSwitcherSystem::OnDestroy() {
  // A bus that was cleared at restart has forgotten us already; asking would make a new signal.
  auto& bus = engine().Module<engine::SignalBus>();
  if (subscribed_ && bus.Has<CameraSwitcherSignal>())
    bus.Get<CameraSwitcherSignal>().RemoveListener(this, &CameraSwitcherSystem::OnCameraSwitcher);
  subscribed_ = false;
}

void CameraSwitcherSystem::OnCameraSwitcher(CameraType type) {
  for (auto& handle : _cameras) {
    CameraSwitcherComponent* switcher = handle.Get();
    if (!switcher) continue;
    engine::VirtualCamera* camera = switcher->VirtualCamera();
    if (!camera) continue;
    // Only the final flag is set: switching a live camera off and on again would make it
    // jump instead of staying where it is.
    camera->SetEnabled(switcher->CameraType() == type);
    // The first officer camera becomes his for good.
    if (!game->CameraPlayer && switcher->CameraType() == CameraType::Player) game->CameraPlayer = camera;
  }
}
