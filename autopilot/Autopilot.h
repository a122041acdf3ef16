#pragma once
#include <cstdint>
#include <vector>

#include "autopilot/Brain.h"
#include "autopilot/PathFollower.h"
#include "autopilot/Sight.h"
#include "engine/core/Handle.h"
#include "engine/input/InputSource.h"

namespace engine {
class Engine;
}

namespace autopilot {

// A player bot on the joystick (`--autopilot`): each frame it looks at the scene, lets the
// goal layer decide what to go for and the steering layer turn that into a stick position,
// or taps the screen where a button is. It touches nothing else in the game, so what it
// achieves a player could achieve.
class Autopilot final : public engine::InputSource {
 public:
  explicit Autopilot(engine::Engine& engine) : engine_(engine), eyes_(engine) {}

  engine::JoystickSample Sample(double gameTime) override;
  // The tap its decision asked for this frame, if any: the input module presses the UI there.
  void Taps(std::vector<glm::vec2>& out) override;

  const Brain& brain() const { return brain_; }
  const PathFollower& follower() const { return follower_; }
  const Order& order() const { return order_; }
  // Taps it has handed over since it started.
  std::int64_t Taps() const { return taps_; }

  // The autopilot of this engine's input, if that is where the stick comes from.
  static const Autopilot* Of(engine::Engine& engine);

 private:
  glm::vec2 Steer(const Sight& sight, const Order& order);

  engine::Engine& engine_;
  Eyes eyes_;
  Brain brain_;
  PathFollower follower_;
  Order order_;
  engine::Handle<PlayerDataComponent> officer_;  // of the last frame, to notice a new scene
  std::vector<glm::vec2> pending_;
  std::int64_t taps_ = 0;
};

}  // namespace autopilot
