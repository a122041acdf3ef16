#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine::physics {

std::size_t ContactTracker::KeyHash::operator()(const Key& k) const {
  std::uint64_t h =
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.a)) << 32) ^ static_cast<std::uint32_t>(k.b);
  h = (h ^ (h >> 31) ^ static_cast<std::uint64_t>(k.kind)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

void ContactTracker::Touch(ContactEnd a, ContactEnd b, ContactKind kind) {
  if (b.id < a.id) std::swap(a, b);
  auto [it, added] = pairs_.try_emplace(Key{a.id, b.id, kind});
  Pair& p = it->second;
  if (!added && (p.a.serial != a.serial || p.b.serial != b.serial)) {
    // A side was switched off and on again since: the old contact ended unheard, this
    // one is new.
    p = Pair{};
  }
  p.a = a;
  p.b = b;
  p.kind = kind;
  p.seen = step_;
}

void ContactTracker::EndStep(const LiveTest& isLive, std::vector<ContactEvent>& out) {
  std::vector<std::pair<std::uint64_t, ContactEvent>> exits;
  std::vector<Pair*> begun;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    if (p.seen != step_) {
      if (!p.fresh && isLive(p.a) && isLive(p.b))
        exits.push_back({p.seq, ContactEvent{p.a, p.b, p.kind, false}});
      it = pairs_.erase(it);
      continue;
    }
    if (p.fresh) begun.push_back(&p);
    ++it;
  }
  std::sort(exits.begin(), exits.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (auto& e : exits) out.push_back(e.second);

  // Pairs begun in the same step start in the order of their instance ids; that order is
  // also the order they will later end in.
  std::sort(begun.begin(), begun.end(), [](const Pair* x, const Pair* y) {
    return std::tie(x->a.id, x->b.id, x->kind) < std::tie(y->a.id, y->b.id, y->kind);
  });
  for (Pair* p : begun) {
    p->fresh = false;
    p->seq = nextSeq_++;
    out.push_back(ContactEvent{p->a, p->b, p->kind, true});
  }
}

}  // namespace engine::physics
