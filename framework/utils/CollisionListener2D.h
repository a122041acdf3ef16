/*
 * Exposes one object's 2D contacts as public events that other components can subscribe to.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace Morvane {

// The flat-physics twin of CollisionListener.
class CollisionListener2D : public engine::Component {
 public:
  engine::Event<engine::GameObject&> CollisionEnterEvent2D;
  engine::Event<engine::GameObject&> CollisionExitEvent2D;
  // The trigger events carry only the other object, so a handler shared by several listeners can't
  // tell from the argument which one was touched.
  engine::Event<engine::GameObject&> TriggerEnterEvent2D;
  engine::Event<engine::GameObject&> TriggetExitEvent2D;

  void OnCollisionEnter2D(engine::Collider2D& other) override;
  void OnCollisionExit2D(engine::Collider2D& other) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace Morvane
