/*
 * Freezes and restores the engine's time scale as a set of hold names fills and empties.
 */
#include "engine/core/GamePause.h"

#include "engine/core/Engine.h"

namespace engine {

void GamePause::Hold(std::string_view reason) {
  if (Holds(reason)) return;
  // Saving only on an empty set keeps a second hold from storing 0.
  if (holds_.empty()) {
    savedScale_ = engine().time().timeScale;
    engine().time().timeScale = 0.0f;
  }
  holds_.emplace(reason);
}

void GamePause::Release(std::string_view reason) {
  const auto it = holds_.find(reason);
  if (it == holds_.end()) return;
  holds_.erase(it);
  if (holds_.empty()) engine().time().timeScale = savedScale_;
}

}  // namespace engine
