#pragma once
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Handle.h"

namespace engine {

class ParticleSystem;

// Every particle system enabled on an active object, for the drawing code to walk, and the
// simulation step of the frame: in the camera phase, after everything moved, so particles
// are emitted from where their emitters ended up.
class ParticleSystems : public EngineModule {
 public:
  explicit ParticleSystems(Engine& engine) : EngineModule(engine) {}

  const std::vector<ParticleSystem*>& all() const { return systems_; }
  void OnCameras() override;

  void Add(ParticleSystem& s);
  void Remove(ParticleSystem& s);

 private:
  std::vector<ParticleSystem*> systems_;
  std::vector<Handle<ParticleSystem>> snapshot_;  // kept so a frame allocates nothing
};

}  // namespace engine
