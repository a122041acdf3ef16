/*
 * Switches a panel and its linked elements on and off, either directly or when a bound state is
 * entered.
 */
#include "framework/ui/UIScreen.h"

#include <stdexcept>

namespace Morvane {

void UIScreen::Awake() {
  if (getScreenFromChild) {
    if (transform().childCount() == 0)
      throw std::logic_error("screen '" + gameObject().GetName() +
                             "' takes its panel from a child but has none");
    screen = engine::Handle<engine::GameObject>(&transform().GetChild(0)->gameObject());
  }
  // Copied once, with duplicates dropped; later changes to the list don't affect which states open
  // the screen.
  statesMap = std::set<GameStateID>(statesToOpenWith.begin(), statesToOpenWith.end());
}

void UIScreen::Open() {
  for (auto& element : elementsToHideOnOpen)
    if (element) element->SetActive(false);
  // Coming last, this leaves the panel shown even if it is also in the hide list.
  if (screen) screen->SetActive(true);
}

void UIScreen::Close() {
  for (auto& element : elementsToShowOnHide)
    if (element) element->SetActive(true);
  if (screen) screen->SetActive(false);
}

void UIScreen::TryOpenWithState(GameStateID id) {
  if (shouldOpenWithState && statesMap.count(id)) Open();
}

}  // namespace Morvane
