/*
 * Checks that named holds stop game time by setting the time scale to zero, and that the earlier
 * scale returns once the last hold is released.
 */
#include "engine/core/GamePause.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

TEST(GamePause, GameTimeStopsWhileAnyHoldIsOnAndComesBackAtTheScaleItHad) {
  engine::Engine engine;
  engine.time().timeScale = 0.5f;
  auto& pause = engine.Module<engine::GamePause>();
  pause.Hold("focus");
  pause.Hold("settings");
  pause.Hold("settings");  // one hold per name
  engine.RunFrames(10, 0.1f);
  EXPECT_EQ(engine.time().time, 0.0);
  EXPECT_GT(engine.time().unscaledTime, 0.9);
  pause.Release("settings");
  EXPECT_TRUE(pause.Paused()) << "the window is still out of focus";
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  pause.Release("unknown");
  pause.Release("focus");
  EXPECT_FALSE(pause.Paused());
  EXPECT_EQ(engine.time().timeScale, 0.5f);
  // Two frames of 0.1 s at the restored scale of 0.5 add 0.1 s.
  engine.RunFrames(2, 0.1f);
  EXPECT_NEAR(engine.time().time, 0.1, 1e-6);
}

}  // namespace
