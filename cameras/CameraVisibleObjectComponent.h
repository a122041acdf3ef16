#pragma once
#include "engine/camera/VisibilityListener.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

// Tells whether any camera sees the renderer of this object: criminals and street events
// only act out their scenes where the player can watch. Put it beside the Renderer.
class CameraVisibleObjectComponent : public engine::Component, public engine::VisibilityListener {
 public:
  void Start() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  bool IsVisible() const { return isVisible_; }

  // (visible, this object). A listener that throws is ignored: the camera pass must go on.
  engine::Event<bool, engine::GameObject&> OnStatusVisibleObject;

 private:
  void Report();

  bool isVisible_ = false;
};
