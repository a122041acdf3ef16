#include "engine/core/Random.h"

namespace engine {
namespace {

// A strong 64-bit mix, so neighbouring seeds and stream numbers give unrelated generator seeds.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

}  // namespace

void Random::StartStream(std::uint64_t stream) {
  gen_.seed(Mix(Mix(seed_) ^ stream));
}

// Own arithmetic instead of std distributions, whose results differ between libraries.
int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do r = gen_();
  while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::Range(float min, float max) {
  const double unit = static_cast<double>(gen_() >> 11) / static_cast<double>((1ull << 53) - 1);
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace engine
