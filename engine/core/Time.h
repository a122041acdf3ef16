#pragma once
#include <cstdint>

namespace engine {

// Clocks of the frame loop. "Real" time is unscaled frame time, not the wall clock, so a
// headless run with a fixed step is fully repeatable.
struct Time {
  float deltaTime = 0.0f;  // scaled; the fixed step while FixedUpdate runs
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch never turns into a burst of steps
  float timeScale = 1.0f;
  double time = 0.0;          // game time at the start of this frame
  double unscaledTime = 0.0;  // real time at the start of this frame
  double fixedTime = 0.0;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
