#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine::physics {

enum class ContactKind : std::uint8_t { Trigger, Collision };

// One side of a contact: the collider's registration slot, the serial of that
// registration (a collider switched off and on again is a new registration) and its
// instance id (the order of delivery).
struct ContactEnd {
  std::uint32_t slot = 0;
  std::uint64_t serial = 0;
  InstanceId id = 0;
};

struct ContactEvent {
  ContactEnd a, b;  // a has the lower instance id
  ContactKind kind = ContactKind::Trigger;
  bool enter = false;
};

// The set of touching pairs from one step to the next. A step reports the pairs that
// touch; the tracker turns that into exits (in the order the pairs began) followed by
// enters (by instance ids). A pair whose side is no longer live ends silently.
class ContactTracker {
 public:
  using LiveTest = std::function<bool(const ContactEnd&)>;

  void BeginStep() { ++step_; }
  void Touch(ContactEnd a, ContactEnd b, ContactKind kind);
  void EndStep(const LiveTest& isLive, std::vector<ContactEvent>& out);
  std::size_t Count() const { return pairs_.size(); }
  void Clear() { pairs_.clear(); }

 private:
  struct Key {
    InstanceId a, b;
    ContactKind kind;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Pair {
    ContactEnd a, b;
    std::uint64_t seq = 0;
    std::uint64_t seen = 0;
    ContactKind kind = ContactKind::Trigger;
    bool fresh = true;
  };

  std::unordered_map<Key, Pair, KeyHash> pairs_;
  std::uint64_t step_ = 0;
  std::uint64_t nextSeq_ = 0;
};

}  // namespace engine::physics
