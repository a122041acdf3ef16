#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
}

namespace Morvane {

// Plays, pauses and stops every effect of an object together (a level-up burst is several
// emitters). The emitters are the particle systems of its object and all its descendants,
// switched off or not, collected when it is created.
class ParticleComponent : public engine::Component {
 public:
  void Awake() override;

  void PlayParticle();
  void PauseParticle();
  void StopParticle();
  // True while any of the effects plays.
  bool IsPlaying() const;

  std::size_t Count() const { return _particles.size(); }

 private:
  std::vector<engine::Handle<engine::ParticleSystem>> _particles;
};

}  // namespace Morvane
