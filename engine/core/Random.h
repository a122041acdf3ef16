#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's one seeded random source: the same seed gives the same run.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : seed_(seed), gen_(seed) {}
  void Seed(std::uint64_t seed) {
    seed_ = seed;
    gen_.seed(seed);
  }
  // The seed given last; Restart and StartStream draw on it.
  std::uint64_t seed() const { return seed_; }
  // Back to the first draw of the seed, where a fresh launch begins.
  void Restart() { gen_.seed(seed_); }
  // A stream of its own for one part of a run (a working day, say): what it draws depends on
  // the seed and the stream's number alone, not on how much was drawn before it.
  void StartStream(std::uint64_t stream);
  // [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // [min, max]
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }
  std::uint64_t Next() { return gen_(); }

 private:
  std::uint64_t seed_;
  std::mt19937_64 gen_;
};

}  // namespace engine
