#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// The game's "about equal" for floats: within a millionth of the larger magnitude, or within
// a few of the smallest representable steps of zero (so near zero it means "is zero").
inline bool Approximately(float a, float b) {
  const float scale = std::max(std::abs(a), std::abs(b));
  return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace engine
