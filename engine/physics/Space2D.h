/*
 * Declares the 2D specialisation of ContactSpace, whose overrides all work from one stored shape
 * per slot.
 */
#pragma once
#include <vector>

#include "engine/physics/ContactSpace.h"
#include "engine/physics/Shapes.h"

namespace engine {
class Collider2D;
}

namespace engine::physics {

// The 2D colliders: circles and rectangles in the XY plane, heard through the ...2D hooks.
class Space2D final : public ContactSpace {
 public:
  using ContactSpace::ContactSpace;

  Collider2D& ColliderOf(std::uint32_t slot) const;
  // The reference points into shapes_, so a Refresh that grows the vector invalidates it.
  const Shape2D& ShapeOf(std::uint32_t slot) const { return shapes_[slot]; }

 protected:
  bool Refresh(std::uint32_t slot, std::uint64_t& chainKey, bool& same) override;
  Aabb BoundsOf(std::uint32_t slot) const override { return shapes_[slot].Bounds(); }
  bool Touching(std::uint32_t a, std::uint32_t b) const override;
  bool IsTrigger(std::uint32_t slot) const override;
  Component* BodyOn(const GameObject& go) const override;
  void Notify(Component& receiver, std::uint32_t otherSlot, ContactKind kind, bool enter) override;

 private:
  // Indexed by slot; an entry is current only as of that slot's last Refresh.
  std::vector<Shape2D> shapes_;
};

}  // namespace engine::physics
