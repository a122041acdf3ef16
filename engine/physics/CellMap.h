#pragma once
#include <cstdint>
#include <vector>

namespace engine::physics {

// Open-addressing map from a packed grid-cell key to a dense cell index (0, 1, 2... in
// order of insertion). Clearing keeps the memory, so the grid of moving bodies can be
// rebuilt every step without allocating.
class CellMap {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  std::uint32_t Find(std::uint64_t key) const;
  // The index of `key`, adding it (as the next dense index) when absent.
  std::uint32_t Insert(std::uint64_t key);
  void Clear();
  std::uint32_t Size() const { return static_cast<std::uint32_t>(keys_.size()); }
  std::uint64_t KeyAt(std::uint32_t index) const { return keys_[index]; }

 private:
  struct Slot {
    std::uint64_t key;
    std::uint32_t index;
  };
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};  // packed keys never set the top bit
  static std::uint64_t Mix(std::uint64_t k);
  void Grow();

  std::vector<Slot> slots_;
  std::vector<std::uint64_t> keys_;
};

}  // namespace engine::physics
