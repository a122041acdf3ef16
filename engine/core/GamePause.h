#pragma once
#include <set>
#include <string>
#include <string_view>

#include "engine/core/EngineModule.h"

namespace engine {

// Stops game time while anyone holds a pause (the window out of focus, the settings open),
// each under its own name: the time scale drops to 0 with the first hold and comes back to
// what it was when the last one lets go. Real time, real-time waits and the UI go on.
class GamePause final : public EngineModule {
 public:
  explicit GamePause(Engine& engine) : EngineModule(engine) {}

  // Holding twice under one name is one hold.
  void Hold(std::string_view reason);
  void Release(std::string_view reason);
  bool Paused() const { return !holds_.empty(); }
  bool Holds(std::string_view reason) const { return holds_.find(reason) != holds_.end(); }

 private:
  std::set<std::string, std::less<>> holds_;
  float savedScale_ = 1.0f;
};

}  // namespace engine
