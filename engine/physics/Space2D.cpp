/*
 * Gives the shared contact logic its 2D side: Refresh turns a collider's current pose into a world
 * shape stored by slot, and Touching compares two stored shapes. Refresh must therefore have run
 * for a slot before its shape is read.
 */
#include "engine/physics/Space2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Overlap2D.h"
#include "engine/physics/Pose.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics {

Collider2D& Space2D::ColliderOf(std::uint32_t slot) const {
  // The cast is unchecked; it holds because PhysicsWorld adds only Collider2D components to this
  // space.
  return static_cast<Collider2D&>(*ColliderAt(slot));
}

bool Space2D::Refresh(std::uint32_t slot, std::uint64_t& chainKey, bool& same) {
  // The shape is rebuilt on each call, so it is never reported as unchanged.
  same = false;
  if (slot >= shapes_.size()) shapes_.resize(slot + 1);
  const Collider2D& c = ColliderOf(slot);
  const PoseSample pose = SamplePose(c.transform(), glm::vec3(c.offset, 0.0f));
  chainKey = pose.chainKey;
  // Settings were checked when the collider woke; values changed since then that make
  // no shape (NaN, a negative radius) show up in the bounds and leave it out.
  shapes_[slot] = c.ShapeAt(pose);
  return true;
}

bool Space2D::Touching(std::uint32_t a, std::uint32_t b) const {
  return Overlap(shapes_[a], shapes_[b]);
}

bool Space2D::IsTrigger(std::uint32_t slot) const {
  return ColliderOf(slot).isTrigger;
}

Component* Space2D::BodyOn(const GameObject& go) const {
  // The first live, enabled Rigidbody2D wins; one that is being destroyed no longer counts.
  for (const auto& c : go.components())
    if (c->IsAlive() && !c->IsDestroying() && c->enabled())
      if (auto* body = dynamic_cast<Rigidbody2D*>(c.get())) return body;
  return nullptr;
}

void Space2D::Notify(Component& receiver, std::uint32_t otherSlot, ContactKind kind, bool enter) {
  Collider2D& other = ColliderOf(otherSlot);
  if (kind == ContactKind::Trigger) {
    if (enter)
      receiver.OnTriggerEnter2D(other);
    else
      receiver.OnTriggerExit2D(other);
  } else {
    if (enter)
      receiver.OnCollisionEnter2D(other);
    else
      receiver.OnCollisionExit2D(other);
  }
}

}  // namespace engine::physics
