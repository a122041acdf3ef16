#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/ContactTracker.h"

namespace engine::physics {

// The registered colliders of one dimension (3D or 2D) and their contacts: each step it
// follows every collider's transform, finds the touching pairs and tells both sides what
// began and what ended. The shapes themselves are the subclass's business.
class ContactSpace {
 public:
  explicit ContactSpace(float cellSize);
  virtual ~ContactSpace() = default;
  ContactSpace(const ContactSpace&) = delete;
  ContactSpace& operator=(const ContactSpace&) = delete;

  std::uint32_t Add(Component& collider);  // the collider's slot
  void Remove(std::uint32_t slot);
  void BodiesChanged() { ++bodyGeneration_; }

  // Brings every shape and the grid up to the colliders' current transforms.
  void Sync();
  // One fixed step: sync, find the touching pairs, then deliver exits and enters.
  void Step();

  BroadPhase& broad() { return broad_; }
  std::size_t ColliderCount() const { return entries_.size() - free_.size(); }
  std::size_t ContactCount() const { return tracker_.Count(); }
  Component* ColliderAt(std::uint32_t slot) const { return entries_[slot].collider; }
  // Unique to one registration: a slot taken again by another collider gets a new one.
  std::uint64_t SerialAt(std::uint32_t slot) const { return entries_[slot].serial; }

 protected:
  // Recomputes the slot's world shape; false when it cannot make one (bad settings, or a
  // transform that is not finite). `same`: the shape is the one made last time.
  virtual bool Refresh(std::uint32_t slot, std::uint64_t& chainKey, bool& same) = 0;
  // The world box of the slot's shape as last made.
  virtual Aabb BoundsOf(std::uint32_t slot) const = 0;
  virtual bool Touching(std::uint32_t a, std::uint32_t b) const = 0;
  virtual bool IsTrigger(std::uint32_t slot) const = 0;
  // The live body component on exactly this object, if any.
  virtual Component* BodyOn(const GameObject& go) const = 0;
  virtual void Notify(Component& receiver, std::uint32_t otherSlot, ContactKind kind, bool enter) = 0;

 private:
  struct Entry {
    Component* collider = nullptr;  // null for a free slot
    std::uint64_t serial = 0;
    Handle<Component> body;
    const Component* bodyIdentity = nullptr;  // compared only, never followed
    std::uint64_t chainKey = 0;
    std::uint64_t bodyGeneration = ~std::uint64_t{0};
    std::uint32_t proxy = BroadPhase::kNone;
  };

  bool IsLive(const ContactEnd& end) const;
  void ResolveBody(Entry& e);
  void DropProxy(Entry& e);
  void Deliver(const std::vector<ContactEvent>& events);
  void DeliverSide(const ContactEnd& self, const ContactEnd& other, ContactKind kind, bool enter);

  std::vector<Entry> entries_;
  std::vector<std::uint32_t> free_;
  BroadPhase broad_;
  ContactTracker tracker_;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t bodyGeneration_ = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> candidates_;
};

}  // namespace engine::physics
