#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace Morvane::Extensions {

// Small conveniences: random values from a range, a fallback scene look-up, enum names.
class QuorrelExtensions {
 public:
  // Uniform in [range.x, range.y].
  static float FromMinMax(engine::Random& random, glm::vec2 range) { return random.Range(range.x, range.y); }

  // `value` when set, otherwise the first T of the scene (null when there is none).
  template <class T>
  static T* FindOrUse(const engine::Scene& scene, T* value) {
    return value ? value : scene.FindObjectOfType<T>();
  }

  template <engine::NamedEnum T>
  static std::string GetName(T value) {
    return engine::EnumName(value);
  }
  template <engine::NamedEnum T>
  static std::vector<std::string> GetNames(const std::vector<T>& values) {
    std::vector<std::string> names;
    names.reserve(values.size());
    for (T v : values) names.push_back(engine::EnumName(v));
    return names;
  }
};

}  // namespace Morvane::Extensions
