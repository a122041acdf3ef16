#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace Morvane {

// Turns the physics contacts of its object into events, so components elsewhere can react
// to them without living on that object. The argument is the other party's object.
class CollisionListener : public engine::Component {
 public:
  engine::Event<engine::GameObject&> CollisionEnterEvent;
  engine::Event<engine::GameObject&> CollisionExitEvent;
  engine::Event<engine::GameObject&> TriggerEnterEvent;
  engine::Event<engine::GameObject&> TriggetExitEvent;
  // The same trigger contacts, also naming which listener was touched.
  engine::Event<CollisionListener&, engine::GameObject&> TriggerEnter1Event;
  engine::Event<CollisionListener&, engine::GameObject&> TriggerExit1Event;

  void OnCollisionEnter(engine::Collider& other) override;
  void OnCollisionExit(engine::Collider& other) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Morvane
