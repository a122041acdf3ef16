#pragma once
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/bootstrap/GameStateID.h"
#include "framework/ui/UIScreen.h"

namespace Morvane {

// Finds the scene's screens, hands the typed ones to injection, and opens and closes screens
// as the game state changes. The registries belong to the scene's one UI manager (there is no
// global engine to hang them on).
class UIManager : public engine::Component {
 public:
  // Before the bootstrap: the screens must be registered for injection and the manager must
  // listen before the launch states are entered.
  static constexpr int ExecutionOrder = -100;

  void Start() override;
  void OnDestroy() override;

  void CloseAllScreens();
  void TryOpenScreenWithState(GameStateID id);
  void OpenScreen(std::type_index type);
  void CloseScreen(std::type_index type);
  template <class T>
  void OpenScreen() {
    OpenScreen(std::type_index(typeid(T)));
  }
  template <class T>
  void CloseScreen() {
    CloseScreen(std::type_index(typeid(T)));
  }
  // The screen registered under exactly T, or null.
  template <class T>
  T* GetUIScreen() const {
    return static_cast<T*>(Find(std::type_index(typeid(T))));
  }

  engine::GameObject* MainScreen() const { return _mainScreen.Get(); }
  // Every screen found at start, in scene order (destroyed ones left out).
  std::vector<UIScreen*> Screens() const;

  ENGINE_FIELDS(engine::Component, _mainScreen)

 private:
  UIScreen* Find(std::type_index type) const;
  void OnStateExit(GameStateID);

  std::vector<engine::Handle<UIScreen>> uiScreens;
  // Screens of a proper subclass, by exact class, in the order found.
  std::vector<std::pair<std::type_index, engine::Handle<UIScreen>>> uiScreensByType;
  engine::Handle<engine::GameObject> _mainScreen;
  bool subscribed_ = false;
};

}  // namespace Morvane
