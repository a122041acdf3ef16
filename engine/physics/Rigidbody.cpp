#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Colliders cache their attached body; any change of the set of live bodies tells them
// to look again.
void Rigidbody::OnEnable() {
  if (auto* world = engine().FindModule<PhysicsWorld>()) world->BodiesChanged();
}
void Rigidbody::OnDisable() {
  if (auto* world = engine().FindModule<PhysicsWorld>()) world->BodiesChanged();
}
void Rigidbody::OnDestroy() {
  if (auto* world = engine().FindModule<PhysicsWorld>()) world->BodiesChanged();
}

}  // namespace engine
