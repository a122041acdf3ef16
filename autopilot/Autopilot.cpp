/*
 * Plays in place of the player's hands: Sample looks at the scene, lets the brain choose one order
 * and turns it into a stick direction or a queued tap. Taps must be called before the next Sample,
 * which drops whatever is still queued.
 */
#include "autopilot/Autopilot.h"

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "player/PlayerDataComponent.h"

namespace autopilot {

// Null when there is no input module or its source is of another type.
const Autopilot* Autopilot::Of(engine::Engine& engine) {
  auto* input = engine.FindModule<engine::InputModule>();
  return input ? dynamic_cast<const Autopilot*>(&input->source()) : nullptr;
}

engine::JoystickSample Autopilot::Sample(double) {
  // A tap not taken last frame (nobody asked) is not made late.
  pending_.clear();
  const Sight& sight = eyes_.Look(brain_.WantsUpgradeButtons());
  if (officer_.Get() != sight.officer) {
    // A new day's scene (or the first): yesterday's plans mean nothing here.
    officer_ = sight.officer;
    brain_.Reset();
    follower_.Reset();
  }
  const Order order = brain_.Decide(sight);
  // order_ still holds the previous order here, so the follower keeps its state only from one Walk
  // to the next.
  if (order.kind != Order::Kind::Walk || order_.kind != Order::Kind::Walk) follower_.Reset();
  order_ = order;
  if (order.kind == Order::Kind::Tap) pending_.push_back(order.screen);
  const glm::vec2 stick = Steer(sight, order);
  return {stick, stick != glm::vec2(0.0f)};
}

// Appends to out and counts only taps handed over; a second call before the next Sample adds
// nothing.
void Autopilot::Taps(std::vector<glm::vec2>& out) {
  out.insert(out.end(), pending_.begin(), pending_.end());
  taps_ += static_cast<std::int64_t>(pending_.size());
  pending_.clear();
}

glm::vec2 Autopilot::Steer(const Sight& sight, const Order& order) {
  switch (order.kind) {
    case Order::Kind::Release:
    case Order::Kind::Tap:
      return glm::vec2(0.0f);
    case Order::Kind::Push:
      return PathFollower::Toward(sight.officerPosition, order.point);
    case Order::Kind::StepBack:
      return -PathFollower::Toward(sight.officerPosition, order.point);
    case Order::Kind::Walk:
      // Without navigation data the walk goes straight at the point.
      if (!sight.nav) return PathFollower::Toward(sight.officerPosition, order.point);
      return follower_.Steer(*sight.nav, sight.officerPosition, order.point, sight.time, order.arrive);
  }
  return glm::vec2(0.0f);
}

}  // namespace autopilot
