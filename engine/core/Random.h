#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's one seeded random source: the same seed gives the same run.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void Seed(std::uint64_t seed) { gen_.seed(seed); }
  // [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // [min, max]
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }
  std::uint64_t Next() { return gen_(); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
