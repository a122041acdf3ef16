#include "events/StealsBagFSM.h"

#include <cstdint>

#include "cameras/CameraVisibleObjectComponent.h"
#include "engine/core/Engine.h"

namespace {

// Identifies the passer-by listener, so it can take itself off.
const char kGirlListener = 0;

engine::Delegate<void(bool, engine::GameObject&)> GirlListener() {
  return engine::Delegate<void(bool, engine::GameObject&)>::FromCallable(
      &StealsBagFSM::GirlOnVisibleObject, reinterpret_cast<std::uintptr_t>(&kGirlListener));
}

}  // namespace

void StealsBagFSM::FinishEventInternal() {
  engine::GameObject* girl = _girl.Get();
  if (!girl) return;
  // She outlives the event object, which goes at the end of this frame; the listener is a
  // free one for the same reason.
  girl->transform().SetParent(nullptr, true);
  auto* reporter = girl->GetComponentInChildren<CameraVisibleObjectComponent>();
  // The reporter speaks only of changes: one that is out of view already (or never came on,
  // when the event ended before the snatch was set up) would never say so again.
  if (!reporter || !reporter->IsVisible()) {
    engine().Destroy(*girl);
    return;
  }
  reporter->OnStatusVisibleObject.Subscribe(GirlListener());
}

void StealsBagFSM::GirlOnVisibleObject(bool visible, engine::GameObject& reporter) {
  if (visible) return;
  if (auto* component = reporter.GetComponent<CameraVisibleObjectComponent>())
    component->OnStatusVisibleObject.Unsubscribe(GirlListener());
  reporter.engine().Destroy(reporter.transform().root().gameObject());
}
