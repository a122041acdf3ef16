#include "engine/fx/ParticleSystems.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

void ParticleSystems::Add(ParticleSystem& s) {
  if (std::find(systems_.begin(), systems_.end(), &s) == systems_.end()) systems_.push_back(&s);
}

void ParticleSystems::Remove(ParticleSystem& s) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), &s), systems_.end());
}

void ParticleSystems::OnCameras() {
  const Time& time = engine().time();
  // A stop action may switch a system's object off while we walk the list.
  snapshot_.assign(systems_.begin(), systems_.end());
  for (const Handle<ParticleSystem>& h : snapshot_) {
    ParticleSystem* s = h.Get();
    if (s && s->IsActiveAndEnabled())
      s->Simulate(s->useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
  }
  snapshot_.clear();
}

}  // namespace engine
