#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/bootstrap/GameStateID.h"
#include "framework/ui/UIScreen.h"
#include "support/FieldSetter.h"
#include "support/Journal.h"

namespace test {

// Notes when its object is switched on and off.
class ActivityProbe : public engine::Component {
 public:
  void OnEnable() override { support::Note(*this, "on"); }
  void OnDisable() override { support::Note(*this, "off"); }
};

// A screen object with a panel child named "<name> Panel".
template <class T>
T& MakeScreen(engine::Engine& engine, const std::string& name,
              const std::vector<Morvane::GameStateID>& states, bool shouldOpen = true) {
  engine::GameObject& go = engine.scene().CreateGameObject(name);
  engine::GameObject& panel = engine.scene().CreateGameObject(name + " Panel", &go.transform());
  panel.AddComponent<ActivityProbe>();
  T& screen = go.AddComponent<T>();
  support::SetField(screen, "screen", static_cast<engine::Object*>(&panel));
  support::SetField(screen, "statesToOpenWith", states);
  support::SetField(screen, "shouldOpenWithState", shouldOpen);
  return screen;
}

}  // namespace test
