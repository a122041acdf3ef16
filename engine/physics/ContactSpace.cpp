#include "engine/physics/ContactSpace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::physics {

ContactSpace::ContactSpace(float cellSize) : broad_(cellSize) {}

std::uint32_t ContactSpace::Add(Component& collider) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[slot];
  e = Entry{};
  e.collider = &collider;
  e.serial = nextSerial_++;
  return slot;
}

void ContactSpace::Remove(std::uint32_t slot) {
  // Contacts of this registration end silently: the tracker finds the serial gone.
  Entry& e = entries_[slot];
  DropProxy(e);
  e = Entry{};
  free_.push_back(slot);
}

void ContactSpace::DropProxy(Entry& e) {
  if (e.proxy == BroadPhase::kNone) return;
  broad_.Remove(e.proxy);
  e.proxy = BroadPhase::kNone;
}

void ContactSpace::ResolveBody(Entry& e) {
  e.body.Reset();
  e.bodyIdentity = nullptr;
  e.bodyGeneration = bodyGeneration_;
  for (const Transform* t = &e.collider->transform(); t; t = t->parent()) {
    if (Component* body = BodyOn(t->gameObject())) {
      e.body = Handle<Component>(body);
      e.bodyIdentity = body;
      return;
    }
  }
}

void ContactSpace::Sync() {
  for (std::uint32_t slot = 0; slot < entries_.size(); ++slot) {
    Entry& e = entries_[slot];
    if (!e.collider) continue;
    // Destroyed but not yet gone (end of frame): it touches nothing from now on.
    if (e.collider->IsDestroying()) {
      DropProxy(e);
      continue;
    }
    std::uint64_t chainKey = 0;
    bool same = false;
    const bool made = Refresh(slot, chainKey, same);
    // Bodies announce every change of theirs (switched on, off, destroyed), so the cached
    // one is looked up again only then or when the collider's chain of parents changed.
    bool resolved = false;
    if (chainKey != e.chainKey || e.bodyGeneration != bodyGeneration_) {
      e.chainKey = chainKey;
      ResolveBody(e);
      resolved = true;
    }
    // The shape the grid holds, on the same body: nothing to tell the grid (most colliders
    // of a city stand still).
    if (made && same && !resolved && e.proxy != BroadPhase::kNone) continue;
    Aabb box;
    if (made) box = BoundsOf(slot);
    if (!made || !box.IsValid()) {
      DropProxy(e);
      continue;
    }
    const bool moving = e.bodyIdentity != nullptr;
    if (e.proxy == BroadPhase::kNone)
      e.proxy = broad_.Add(slot, box, moving);
    else
      broad_.Update(e.proxy, box, moving);
  }
}

bool ContactSpace::IsLive(const ContactEnd& end) const {
  if (end.slot >= entries_.size()) return false;
  const Entry& e = entries_[end.slot];
  return e.collider && e.serial == end.serial && e.collider->IsAlive() && !e.collider->IsDestroying() &&
         e.collider->IsActiveAndEnabled();
}

void ContactSpace::Step() {
  Sync();
  candidates_.clear();
  broad_.FindPairs(candidates_);
  tracker_.BeginStep();
  for (const auto& [a, b] : candidates_) {
    const Entry& ea = entries_[a];
    const Entry& eb = entries_[b];
    // Colliders of one body never touch each other.
    if (ea.bodyIdentity && ea.bodyIdentity == eb.bodyIdentity) continue;
    if (!Touching(a, b)) continue;
    const ContactKind kind = IsTrigger(a) || IsTrigger(b) ? ContactKind::Trigger : ContactKind::Collision;
    tracker_.Touch({a, ea.serial, ea.collider->GetInstanceID()}, {b, eb.serial, eb.collider->GetInstanceID()},
                   kind);
  }
  std::vector<ContactEvent> events;
  tracker_.EndStep([this](const ContactEnd& end) { return IsLive(end); }, events);
  Deliver(events);
}

void ContactSpace::Deliver(const std::vector<ContactEvent>& events) {
  // Callbacks may destroy, switch off or add colliders: every event re-checks that both
  // sides still exist, and a contact with a side gone is dropped unheard.
  for (const ContactEvent& ev : events) {
    DeliverSide(ev.a, ev.b, ev.kind, ev.enter);
    DeliverSide(ev.b, ev.a, ev.kind, ev.enter);
  }
}

void ContactSpace::DeliverSide(const ContactEnd& self, const ContactEnd& other, ContactKind kind,
                               bool enter) {
  if (!IsLive(self) || !IsLive(other)) return;
  // The collider's own object hears it, and so does its body's object when that is an
  // ancestor. A snapshot, so components added by a callback wait for the next contact.
  std::vector<Component*> receivers;
  GameObject& own = entries_[self.slot].collider->gameObject();
  for (const auto& c : own.components()) receivers.push_back(c.get());
  if (Component* body = entries_[self.slot].body.Get(); body && &body->gameObject() != &own)
    for (const auto& c : body->gameObject().components()) receivers.push_back(c.get());
  for (Component* r : receivers) {
    if (!IsLive(self) || !IsLive(other)) return;
    if (!r->IsAlive() || r->IsDestroying()) continue;
    Notify(*r, other.slot, kind, enter);
  }
}

}  // namespace engine::physics
