/*
 * Reports to the physics world whenever a 2D body is enabled, disabled or destroyed; if the engine
 * has no PhysicsWorld module, nothing happens.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody2D::OnEnable() {
  if (auto* world = engine().FindModule<PhysicsWorld>()) world->BodiesChanged2D();
}
void Rigidbody2D::OnDisable() {
  if (auto* world = engine().FindModule<PhysicsWorld>()) world->BodiesChanged2D();
}
void Rigidbody2D::OnDestroy() {
  if (auto* world = engine().FindModule<PhysicsWorld>()) world->BodiesChanged2D();
}

}  // namespace engine
