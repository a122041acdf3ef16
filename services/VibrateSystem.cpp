/*
 * Shares one vibration system through the singleton registry, keyed by its type, and passes
 * StartVibrate on to the haptics service.
 */
#include "services/VibrateSystem.h"

#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "framework/utils/SingletonRegistry.h"

VibrateSystem* VibrateSystem::Instance(const engine::Engine& engine) {
  // The cast relies on the entry under this key being a VibrateSystem, which is what Awake stores.
  const auto* registry = engine.FindModule<Morvane::SingletonRegistry>();
  return registry ? static_cast<VibrateSystem*>(registry->Get(std::type_index(typeid(VibrateSystem))))
                  : nullptr;
}

void VibrateSystem::Awake() {
  if (Instance(engine())) return;
  engine().Module<Morvane::SingletonRegistry>().Set(std::type_index(typeid(VibrateSystem)), this);
}

void VibrateSystem::StartVibrate() {
  if (!game || !game->IsVibrate) return;
  engine().Module<engine::Services>().Haptics().Pulse(kSoftImpactSeconds, kSoftImpactStrength);
}
