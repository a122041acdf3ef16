/*
 * Binds the physics component classes to the string names by which the type registry knows them.
 */
#include "engine/physics/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics {

void RegisterTypes() {
  // The template argument selects the class and the string is its key, so renaming a class leaves
  // content valid, while changing a string changes the name content must use.
  TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider");
  TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider");
  TypeRegistry::RegisterComponent<CapsuleCollider>("CapsuleCollider");
  TypeRegistry::RegisterComponent<Rigidbody>("Rigidbody");
  TypeRegistry::RegisterComponent<BoxCollider2D>("BoxCollider2D");
  TypeRegistry::RegisterComponent<CircleCollider2D>("CircleCollider2D");
  TypeRegistry::RegisterComponent<Rigidbody2D>("Rigidbody2D");
}

}  // namespace engine::physics
