#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/camera/Frustum.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Handle.h"

namespace engine {

class Camera;
class Component;
class Renderer;

// Every renderer that is enabled on an active object, for the drawing code to walk without
// searching the scene, and the visibility pass the camera phase runs each frame.
//
// The pass only tests the renderers whose visibility somebody wants: those with a
// VisibilityListener on their object, and those whose isVisible() has been read. Drawing
// walks all() and needs no decision, so a city of buildings nobody listens to costs the
// pass nothing, with a window or without one.
class Renderers : public EngineModule {
 public:
  explicit Renderers(Engine& engine) : EngineModule(engine) {}

  // Unordered: removal swaps the last renderer into the freed place.
  const std::vector<Renderer*>& all() const { return renderers_; }
  // The renderers the pass tests, unordered too.
  const std::vector<Renderer*>& watched() const { return watched_; }

  // Decides each watched renderer's visibility against the given cameras and tells the
  // listeners of those that changed (after the pass, so listeners may switch renderers on
  // and off).
  void UpdateVisibility(std::span<Camera* const> cameras);

  void Add(Renderer& r);
  // A renderer that leaves while seen reports itself unseen at once.
  void Remove(Renderer& r);
  // From now on the pass decides this renderer's visibility; it is decided at once against
  // the cameras of the last pass, as if it had always been tested.
  void Watch(Renderer& r);
  // A listener joining an object puts the object's renderers in the pass.
  void OnComponentAdded(Component& c) override;

 private:
  void Announce(Renderer& r);
  bool Seen(const Renderer& r) const;
  void Unwatch(Renderer& r);
  std::vector<Renderer*> renderers_;
  std::vector<Renderer*> watched_;
  // Kept between frames so the pass allocates nothing once it has run.
  std::vector<Frustum> frusta_;
  std::vector<Handle<Renderer>> changed_;
  std::uint64_t passes_ = 0;
};

}  // namespace engine
