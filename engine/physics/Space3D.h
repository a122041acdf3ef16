#pragma once
#include <vector>

#include "engine/physics/Collider.h"

#include "engine/physics/ContactSpace.h"
#include "engine/physics/Shapes.h"

namespace engine {
class Collider;
}

namespace engine::physics {

// The 3D colliders: spheres, oriented boxes and capsules, heard through OnTriggerEnter /
// OnTriggerExit and OnCollisionEnter / OnCollisionExit.
class Space3D final : public ContactSpace {
 public:
  using ContactSpace::ContactSpace;

  Collider& ColliderOf(std::uint32_t slot) const;
  // The shape as of the last sync (only meaningful for a slot the grid holds).
  const Shape3D& ShapeOf(std::uint32_t slot) const { return shapes_[slot]; }

 protected:
  bool Refresh(std::uint32_t slot, std::uint64_t& chainKey, bool& same) override;
  Aabb BoundsOf(std::uint32_t slot) const override { return shapes_[slot].Bounds(); }
  bool Touching(std::uint32_t a, std::uint32_t b) const override;
  bool IsTrigger(std::uint32_t slot) const override;
  Component* BodyOn(const GameObject& go) const override;
  void Notify(Component& receiver, std::uint32_t otherSlot, ContactKind kind, bool enter) override;

 private:
  // What each slot's shape was made from: an unchanged transform (its world version) and
  // unchanged settings make the same shape again, so it is kept.
  struct Made {
    std::uint64_t serial = 0;  // 0: nothing made yet
    std::uint32_t worldVersion = 0;
    Collider::ShapeSettings settings{};
    std::uint64_t chainKey = 0;
  };
  std::vector<Shape3D> shapes_;
  std::vector<Made> made_;
};

}  // namespace engine::physics
