#pragma once
#include "engine/camera/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Renderer;
}

// A box of a region in which flight points are laid. The box is the bounds of the renderer
// on the same object (it need not be drawn: a switched-off renderer still has bounds).
class AreaRegionLevelComponent : public engine::Component {
 public:
  void OnEnable() override;
  // The renderer's world bounds; an empty box at the object's position without one.
  engine::Bounds Volume() const;

 private:
  engine::Handle<engine::Renderer> _meshRenderer;
};
