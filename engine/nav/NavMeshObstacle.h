#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class NavMesh;

// A box that blocks agents at run time. A carving obstacle cuts its footprint (grown by
// the agent radius, so agents keep clear of it) out of the mesh within a frame or two of
// being switched on, and gives it back when switched off or destroyed; paths through it
// are planned again. A non-carving obstacle leaves the mesh alone and is only steered
// around. Moving or turning a carving obstacle re-carves it.
class NavMeshObstacle final : public Component {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  bool carve = false;
  ENGINE_FIELDS(Component, center, size, carve)

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The box in the world: its centre, half edge lengths (scaled) and turn about Y in radians.
  glm::vec3 WorldCenter() const;
  glm::vec3 WorldHalfExtents() const;
  float WorldYaw() const;
  std::string SettingsError() const;

 private:
  // Registration is not copied with the component: a copy registers itself when enabled.
  struct Registration {
    NavMesh* mesh = nullptr;
    Registration() = default;
    Registration(const Registration&) {}
    Registration& operator=(const Registration&) {
      mesh = nullptr;
      return *this;
    }
  };
  void Unregister();
  Registration reg_;
};

}  // namespace engine
