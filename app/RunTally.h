#pragma once
#include <cstdint>

#include "engine/core/Handle.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace patrol {

// What the run report needs to know of the run as a whole rather than of its last frame:
// how many arrests were made. It looks once after every frame at the officer's stack, so
// it costs next to nothing and works whoever holds the stick.
class RunTally {
 public:
  void Observe(engine::Engine& engine);

  // Criminals that entered the officer's stack. Each arrest adds exactly one, and a
  // delivery empties the stack all at once, so counting the growth counts the arrests.
  std::int32_t arrests() const { return arrests_; }

 private:
  engine::Handle<engine::GameObject> officer_;
  std::int64_t carried_ = 0;
  std::int32_t arrests_ = 0;
};

}  // namespace patrol
