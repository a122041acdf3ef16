#pragma once
#include <span>
#include <vector>

#include "engine/core/EngineModule.h"

namespace engine {

class Camera;
class Renderer;

// Every renderer that is enabled on an active object, for the drawing code to walk without
// searching the scene, and the visibility pass the camera phase runs each frame.
class Renderers : public EngineModule {
 public:
  explicit Renderers(Engine& engine) : EngineModule(engine) {}

  // Unordered: removal swaps the last renderer into the freed place.
  const std::vector<Renderer*>& all() const { return renderers_; }

  // Decides each renderer's visibility against the given cameras and tells the listeners
  // of those that changed (after the pass, so listeners may switch renderers on and off).
  void UpdateVisibility(std::span<Camera* const> cameras);

  void Add(Renderer& r);
  // A renderer that leaves while seen reports itself unseen at once.
  void Remove(Renderer& r);

 private:
  void Announce(Renderer& r);
  std::vector<Renderer*> renderers_;
};

}  // namespace engine
