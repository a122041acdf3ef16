#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Snippets::Tutorial {

// The guiding arrow. It lies at the officer's feet pointing at the tutorial's goal, and once
// he is close to it rises to hover over the goal, pointing down at it. The model points
// along the arrow's -z: its forward looks from the goal back to the arrow.
class LookAtTargetComponent : public engine::Component {
 public:
  // Closer than this to the goal, the officer sees the arrow over it instead of at his feet.
  static constexpr float NEAR_DISTANCE = 4.0f;
  static constexpr float HOVER_HEIGHT = 5.0f;
  static constexpr float MOVE_TIME = 0.35f;
  // How fast it turns: the share of the remaining turn per second.
  static constexpr float TURN_SPEED = 15.0f;

  void SetTarget(engine::GameObject* t) { _target = t; }
  engine::GameObject* Target() const { return _target.Get(); }
  engine::GameObject* RootObject() const { return _rootObject.Get(); }

  // It leaves the officer's hierarchy, so it does not turn with him.
  void Start() override;
  void Update() override;

  ENGINE_FIELDS(engine::Component, _rootObject, _target)

 private:
  // The turn whose forward is `forward`, rolled so the flat model faces the camera.
  glm::quat Facing(const glm::vec3& forward) const;

  engine::Handle<engine::GameObject> _rootObject;
  engine::Handle<engine::GameObject> _target;
  engine::Tween move_;
};

}  // namespace Snippets::Tutorial
