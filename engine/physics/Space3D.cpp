/*
 * Gives the shared contact logic its 3D side. Refresh keeps one world shape per slot and rebuilds
 * it only when its inputs differ from those recorded in made_; Touching and the world's queries
 * then read the stored shapes.
 */
#include "engine/physics/Space3D.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Overlap3D.h"
#include "engine/physics/Pose.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

Collider& Space3D::ColliderOf(std::uint32_t slot) const {
  // The cast is unchecked; it holds because PhysicsWorld adds only Collider components to this
  // space.
  return static_cast<Collider&>(*ColliderAt(slot));
}

bool Space3D::Refresh(std::uint32_t slot, std::uint64_t& chainKey, bool& same) {
  if (slot >= shapes_.size()) {
    // Both vectors are indexed by slot and must grow together.
    shapes_.resize(slot + 1);
    made_.resize(slot + 1);
  }
  const Collider& c = ColliderOf(slot);
  Made& made = made_[slot];
  const std::uint64_t serial = SerialAt(slot);
  const std::uint32_t version = c.transform().worldVersion();
  const Collider::ShapeSettings settings = c.Settings();
  // The serial guards against a slot that now belongs to another collider. Settings are compared
  // byte by byte, so a NaN equals itself and is not rebuilt each time, while 0 and -0 differ and
  // merely cost a rebuild.
  if (made.serial == serial && made.worldVersion == version &&
      std::memcmp(&made.settings, &settings, sizeof settings) == 0) {
    chainKey = made.chainKey;
    same = true;
    return true;
  }
  same = false;
  const PoseSample pose = SamplePose(c.transform(), c.center);
  chainKey = pose.chainKey;
  // Settings were checked when the collider woke; values changed since then that make
  // no shape (NaN, a negative radius) show up in the bounds and leave it out.
  shapes_[slot] = c.ShapeAt(pose);
  // Recorded together with the new shape, so the next call compares against exactly what that
  // shape was made from.
  made = {serial, version, settings, chainKey};
  return true;
}

bool Space3D::Touching(std::uint32_t a, std::uint32_t b) const {
  return Overlap(shapes_[a], shapes_[b]);
}

bool Space3D::IsTrigger(std::uint32_t slot) const {
  return ColliderOf(slot).isTrigger;
}

Component* Space3D::BodyOn(const GameObject& go) const {
  // The first live, enabled Rigidbody wins; disabled bodies and those being destroyed are passed
  // over.
  for (const auto& c : go.components())
    if (c->IsAlive() && !c->IsDestroying() && c->enabled())
      if (auto* body = dynamic_cast<Rigidbody*>(c.get())) return body;
  return nullptr;
}

void Space3D::Notify(Component& receiver, std::uint32_t otherSlot, ContactKind kind, bool enter) {
  Collider& other = ColliderOf(otherSlot);
  if (kind == ContactKind::Trigger) {
    if (enter)
      receiver.OnTriggerEnter(other);
    else
      receiver.OnTriggerExit(other);
  } else {
    if (enter)
      receiver.OnCollisionEnter(other);
    else
      receiver.OnCollisionExit(other);
  }
}

}  // namespace engine::physics
