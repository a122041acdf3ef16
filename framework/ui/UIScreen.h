#pragma once
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/bootstrap/GameStateID.h"
#include "framework/ui/IUIScreen.h"

namespace Morvane {

// A full-screen panel opened by game state: the UI manager closes every screen when a state is
// left and opens the screens bound to a state when it is entered.
class UIScreen : public engine::Component, public IUIScreen {
 public:
  // Takes the panel from the first child when asked to, and learns its states. Fields are set
  // by then: content is loaded before the objects wake.
  void Awake() override;

  // Hides `elementsToHideOnOpen`, in order, then shows the panel.
  void Open() override;
  // Shows `elementsToShowOnHide`, in order, then hides the panel.
  void Close() override;
  // For subclasses that connect their controls; the UI manager calls it once.
  virtual void Subscribe() {}

  void TryOpenWithState(GameStateID id);

  engine::GameObject* Panel() const { return screen.Get(); }
  bool IsOpen() const { return screen && screen->activeSelf(); }

  ENGINE_FIELDS(engine::Component, shouldOpenWithState, getScreenFromChild, screen, statesToOpenWith,
                hideElementsOnOpen, showElementsOnHide, elementsToHideOnOpen, elementsToShowOnHide)

 private:
  bool shouldOpenWithState = false;
  bool getScreenFromChild = false;
  engine::Handle<engine::GameObject> screen;
  std::vector<GameStateID> statesToOpenWith;
  // Designer switches that go with the two lists; the lists alone decide what happens.
  bool hideElementsOnOpen = false;
  bool showElementsOnHide = false;
  std::vector<engine::Handle<engine::GameObject>> elementsToHideOnOpen;
  std::vector<engine::Handle<engine::GameObject>> elementsToShowOnHide;
  std::set<GameStateID> statesMap;
};

}  // namespace Morvane
