#include "engine/core/Random.h"

namespace engine {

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
