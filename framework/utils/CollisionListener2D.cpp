/*
 * Forwards each 2D physics callback at once to the matching event, passing the other collider's
 * object. Nothing is filtered or remembered, so subscribers must pick out the objects they care
 * about.
 */
#include "framework/utils/CollisionListener2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Morvane {

void CollisionListener2D::OnCollisionEnter2D(engine::Collider2D& other) {
  CollisionEnterEvent2D.Raise(other.gameObject());
}
void CollisionListener2D::OnCollisionExit2D(engine::Collider2D& other) {
  CollisionExitEvent2D.Raise(other.gameObject());
}
void CollisionListener2D::OnTriggerEnter2D(engine::Collider2D& other) {
  TriggerEnterEvent2D.Raise(other.gameObject());
}
void CollisionListener2D::OnTriggerExit2D(engine::Collider2D& other) {
  TriggetExitEvent2D.Raise(other.gameObject());
}

}  // namespace Morvane
