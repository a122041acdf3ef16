#include "framework/utils/CollisionListener.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Morvane {

void CollisionListener::OnCollisionEnter(engine::Collider& other) {
  CollisionEnterEvent.Raise(other.gameObject());
}

void CollisionListener::OnCollisionExit(engine::Collider& other) {
  CollisionExitEvent.Raise(other.gameObject());
}

void CollisionListener::OnTriggerEnter(engine::Collider& other) {
  // A listener of the first event may destroy the other object; the second still names it,
  // as the memory stays until the end of the frame.
  engine::GameObject& go = other.gameObject();
  TriggerEnterEvent.Raise(go);
  TriggerEnter1Event.Raise(*this, go);
}

void CollisionListener::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  TriggetExitEvent.Raise(go);
  TriggerExit1Event.Raise(*this, go);
}

}  // namespace Morvane
