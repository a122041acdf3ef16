#include "autopilot/Autopilot.h"

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/ui/UIEventSystem.h"
#include "player/PlayerDataComponent.h"

namespace autopilot {

const Autopilot* Autopilot::Of(engine::Engine& engine) {
  auto* input = engine.FindModule<engine::InputModule>();
  return input ? dynamic_cast<const Autopilot*>(&input->source()) : nullptr;
}

engine::JoystickSample Autopilot::Sample(double) {
  const Sight& sight = eyes_.Look();
  if (officer_.Get() != sight.officer) {
    // A new day's scene (or the first): yesterday's plans mean nothing here.
    officer_ = sight.officer;
    brain_.Reset();
    follower_.Reset();
  }
  const Order order = brain_.Decide(sight);
  if (order.kind != Order::Kind::Walk || order_.kind != Order::Kind::Walk) follower_.Reset();
  order_ = order;
  if (order.kind == Order::Kind::Tap) Tap(order.screen);
  const glm::vec2 stick = Steer(sight, order);
  return {stick, stick != glm::vec2(0.0f)};
}

void Autopilot::Tap(glm::vec2 at) {
  // A finger of its own, so it never takes over a press a player's mouse is holding.
  auto& ui = engine_.Module<engine::UIEventSystem>();
  ui.PointerDown(FINGER, at);
  ui.PointerUp(FINGER, at);
  ++taps_;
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
      if (!sight.nav) return PathFollower::Toward(sight.officerPosition, order.point);
      return follower_.Steer(*sight.nav, sight.officerPosition, order.point, sight.time, order.arrive);
  }
  return glm::vec2(0.0f);
}

}  // namespace autopilot
