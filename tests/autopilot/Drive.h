#pragma once
#include <memory>

#include "autopilot/Autopilot.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"

namespace autopilottest {

// Hands the stick to a new bot; the bot stays the input module's, the reference is to watch it.
inline const autopilot::Autopilot& Drive(engine::Engine& engine) {
  auto pilot = std::make_unique<autopilot::Autopilot>(engine);
  const autopilot::Autopilot& kept = *pilot;
  engine.Module<engine::InputModule>().SetSource(std::move(pilot));
  return kept;
}

}  // namespace autopilottest
