#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace Morvane::Extensions {

// List helpers: a bounded history and random picks from the game's seeded source.
class CollectionExtensions {
 public:
  // Appends while the list holds fewer than maxCount items; otherwise the oldest of the first
  // maxCount drops out and `item` takes the last of those places.
  template <class T>
  static void Push(std::vector<T>& list, T item, int maxCount) {
    if (maxCount < 1) throw std::invalid_argument("Push needs a maxCount of at least 1");
    const auto max = static_cast<std::size_t>(maxCount);
    if (list.size() < max) {
      list.push_back(std::move(item));
      return;
    }
    for (std::size_t i = 1; i < max; ++i) list[i - 1] = std::move(list[i]);
    list[max - 1] = std::move(item);
  }

  // The element at a uniformly drawn index in [min, max); max 0 means the list's size.
  template <class T>
  static const T& GetRandom(engine::Random& random, const std::vector<T>& list, int min = 0, int max = 0) {
    int index = 0;
    return GetRandom(random, list, index, min, max);
  }
  template <class T>
  static const T& GetRandom(engine::Random& random, const std::vector<T>& list, int& index, int min,
                            int max) {
    const int count = static_cast<int>(list.size());
    if (max == 0) max = count;
    if (min < 0 || max > count || min >= max)
      throw std::out_of_range("GetRandom: no element in [" + std::to_string(min) + ", " +
                              std::to_string(max) + ") of a list of " + std::to_string(count));
    index = random.Range(min, max);
    return list[static_cast<std::size_t>(index)];
  }
};

}  // namespace Morvane::Extensions
