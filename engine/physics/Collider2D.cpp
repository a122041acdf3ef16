/*
 * Checks a flat collider's settings and registers it with the physics world on enable, then takes
 * it out on disable or destroy. World shapes come from the sampled transform through the
 * subclass's ShapeAt. AngleOf reduces a full 3D rotation to one angle in the plane.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Collider2D::OnEnable() {
  if (std::string problem = SettingsError(); !problem.empty()) {
    const ComponentType* type = TypeRegistry::FindComponent(std::type_index(typeid(*this)));
    throw std::invalid_argument((type ? type->name : std::string(typeid(*this).name())) + " on '" +
                                gameObject().GetName() + "': " + problem);
  }
  engine().Module<PhysicsWorld>().Register(*this);
}

void Collider2D::OnDisable() {
  if (auto* world = engine().FindModule<PhysicsWorld>()) world->Unregister(*this);
}

void Collider2D::OnDestroy() {
  if (auto* world = engine().FindModule<PhysicsWorld>()) world->Unregister(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The nearest enabled body wins, the collider's own object being searched before its parents.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (c->IsAlive() && !c->IsDestroying() && c->enabled())
        if (auto* body = dynamic_cast<Rigidbody2D*>(c.get())) return body;
  return nullptr;
}

physics::Shape2D Collider2D::WorldShape() const {
  return ShapeAt(physics::SamplePose(transform(), glm::vec3(offset, 0.0f)));
}

std::string Collider2D::SettingsError() const {
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return "offset must be finite";
  return {};
}

float Collider2D::AngleOf(const physics::PoseSample& pose) {
  const glm::vec3 x = pose.rotation * glm::vec3(1, 0, 0);
  // 30 degrees about z turns local x into (0.87, 0.5), read back as 30. With almost no length left
  // in the plane, atan2 would only measure rounding noise.
  if (glm::length(glm::vec2(x)) > 1e-6f) return std::atan2(x.y, x.x);
  // Turned so far about y that local x points along z: read the turn from local y.
  const glm::vec3 y = pose.rotation * glm::vec3(0, 1, 0);
  // Local y runs a quarter turn ahead of x, so an unturned y of (0, 1) reads as pi/2 and becomes
  // 0.
  return std::atan2(y.y, y.x) - 1.5707963267948966f;
}

}  // namespace engine
