/*
 * Gathers the emitters once on waking and passes each call on to all that still exist. Emitters
 * added later aren't included.
 */
#include "framework/utils/ParticleComponent.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

namespace Morvane {

void ParticleComponent::Awake() {
  _particles.clear();
  for (engine::ParticleSystem* p : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
    _particles.emplace_back(p);
}

void ParticleComponent::PlayParticle() {
  for (auto& p : _particles)
    if (p) p->Play();
}

void ParticleComponent::PauseParticle() {
  for (auto& p : _particles)
    if (p) p->Pause();
}

void ParticleComponent::StopParticle() {
  for (auto& p : _particles)
    if (p) p->Stop();
}

bool ParticleComponent::IsPlaying() const {
  // Destroyed emitters are skipped, so with none left this is false, although Count still includes
  // them.
  for (const auto& p : _particles)
    if (p && p->isPlaying()) return true;
  return false;
}

}  // namespace Morvane
