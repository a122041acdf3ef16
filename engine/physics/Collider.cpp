/*
 * Ties a 3D collider's life to the physics world: enabling checks the settings and registers it,
 * disabling or destroying unregisters it. Shape requests sample the transform with the local
 * centre, and the subclass's ShapeAt turns that pose into a shape.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::OnEnable() {
  // Bad settings are a content error; say so where the collider comes to life rather
  // than silently never touching anything.
  if (std::string problem = SettingsError(); !problem.empty())
    throw std::invalid_argument(Describe() + ": " + problem);
  // Reached only when the settings pass, as the throw above leaves the collider unregistered.
  engine().Module<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
  if (auto* world = engine().FindModule<PhysicsWorld>()) world->Unregister(*this);
}

void Collider::OnDestroy() {
  if (auto* world = engine().FindModule<PhysicsWorld>()) world->Unregister(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // Starts at the collider's own object, so the closest body wins; a disabled or dying one is
  // passed over and an ancestor's can take its place.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (c->IsAlive() && !c->IsDestroying() && c->enabled())
        if (auto* body = dynamic_cast<Rigidbody*>(c.get())) return body;
  return nullptr;
}

physics::Shape3D Collider::WorldShape() const {
  return ShapeAt(physics::SamplePose(transform(), center));
}

Collider::ShapeSettings Collider::Settings() const {
  // Slots 3 to 7 are left for subclasses; the capsule fills 3, 4 and 5.
  return {center.x, center.y, center.z, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
}

std::string Collider::SettingsError() const {
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z))
    return "center must be finite";
  return {};
}

std::string Collider::Describe() const {
  const ComponentType* type = TypeRegistry::FindComponent(std::type_index(typeid(*this)));
  return (type ? type->name : std::string(typeid(*this).name())) + " on '" + gameObject().GetName() + "'";
}

}  // namespace engine
