/*
 * Finds keys by linear probing in a power-of-two slot table, while a separate list holds the keys
 * by dense index. Insert grows the table before it could pass half full, so each probe loop meets
 * an empty slot and ends.
 */
#include "engine/physics/CellMap.h"

namespace engine::physics {

std::uint64_t CellMap::Mix(std::uint64_t k) {
  k ^= k >> 30;
  k *= 0xBF58476D1CE4E5B9ull;
  k ^= k >> 27;
  k *= 0x94D049BB133111EBull;
  return k ^ (k >> 31);
}

std::uint32_t CellMap::Find(std::uint64_t key) const {
  if (slots_.empty()) return kNone;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.key == key) return s.index;
    if (s.key == kEmpty) return kNone;
  }
}

std::uint32_t CellMap::Insert(std::uint64_t key) {
  // 64 slots take 32 keys; the 33rd makes 66 > 64 and doubles the table first.
  if ((keys_.size() + 1) * 2 > slots_.size()) Grow();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.key == key) return s.index;
    if (s.key == kEmpty) {
      s.key = key;
      s.index = static_cast<std::uint32_t>(keys_.size());
      keys_.push_back(key);
      return s.index;
    }
  }
}

void CellMap::Clear() {
  if (keys_.empty()) return;
  for (Slot& s : slots_) s.key = kEmpty;
  keys_.clear();
}

void CellMap::Grow() {
  const std::size_t size = slots_.empty() ? 64 : slots_.size() * 2;
  slots_.assign(size, Slot{kEmpty, 0});
  const std::size_t mask = size - 1;
  // Walking the list in order gives each key its old index back, so indices handed out earlier
  // still hold.
  for (std::uint32_t index = 0; index < keys_.size(); ++index) {
    std::size_t i = Mix(keys_[index]) & mask;
    while (slots_[i].key != kEmpty) i = (i + 1) & mask;
    slots_[i] = Slot{keys_[index], index};
  }
}

}  // namespace engine::physics
