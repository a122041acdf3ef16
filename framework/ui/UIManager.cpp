/*
 * Collects the scene's screens at start and drives them from the bootstrap's state events. One
 * list holds every screen and serves the state changes; the other holds the first screen of each
 * subclass and serves injection and opening or closing by type. Both keep handles, so destroyed
 * screens drop out of use.
 */
#include "framework/ui/UIManager.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/utils/TypeName.h"

namespace Morvane {

void UIManager::Start() {
  Bootstrap* bootstrap = Bootstrap::Instance(engine());
  if (!bootstrap) throw std::logic_error("UIManager on '" + gameObject().GetName() + "' found no Bootstrap");

  uiScreens.clear();
  uiScreensByType.clear();
  for (UIScreen* s : scene().FindObjectsOfType<UIScreen>()) {
    uiScreens.emplace_back(s);
    const std::type_index type(typeid(*s));
    // A plain UIScreen, like a duplicate below, still follows state changes but is neither
    // injected, subscribed nor reachable by type.
    if (type == std::type_index(typeid(UIScreen))) continue;
    if (Find(type)) {
      // Injection hands one screen per class to the systems; a second one would be ignored.
      engine::log::Warn("screen '{}' is a second {}; only the first one is handed to the systems",
                        s->gameObject().GetName(), TypeName(typeid(*s)));
      continue;
    }
    uiScreensByType.emplace_back(type, engine::Handle<UIScreen>(s));
  }
  for (auto& entry : uiScreensByType) {
    UIScreen* s = entry.second.Get();
    if (!s) continue;
    bootstrap->itemsToInject.push_back(s);
    s->Subscribe();
  }
  bootstrap->StateEnterEvent.Subscribe(this, &UIManager::TryOpenScreenWithState);
  bootstrap->StateExitEvent.Subscribe(this, &UIManager::OnStateExit);
  subscribed_ = true;
  // Screens may be active in the loaded scene; closing them gives the first state entered a known
  // starting point.
  CloseAllScreens();
}

void UIManager::OnDestroy() {
  // Start may have thrown before subscribing, or never run.
  if (!subscribed_) return;
  subscribed_ = false;
  if (Bootstrap* bootstrap = Bootstrap::Instance(engine())) {
    bootstrap->StateEnterEvent.Unsubscribe(this, &UIManager::TryOpenScreenWithState);
    bootstrap->StateExitEvent.Unsubscribe(this, &UIManager::OnStateExit);
  }
}

void UIManager::OnStateExit(GameStateID) {
  CloseAllScreens();
}

std::vector<UIScreen*> UIManager::Screens() const {
  // Callers loop over this separate list of pointers, not over the registry itself.
  std::vector<UIScreen*> live;
  for (const auto& s : uiScreens)
    if (UIScreen* screen = s.Get()) live.push_back(screen);
  return live;
}

void UIManager::CloseAllScreens() {
  for (UIScreen* s : Screens()) s->Close();
}

void UIManager::TryOpenScreenWithState(GameStateID id) {
  for (UIScreen* s : Screens()) s->TryOpenWithState(id);
}

// Matches the exact class only: asking for a base class doesn't find a screen of a derived one.
UIScreen* UIManager::Find(std::type_index type) const {
  for (const auto& [t, s] : uiScreensByType)
    if (t == type) return s.Get();
  return nullptr;
}

void UIManager::OpenScreen(std::type_index type) {
  if (UIScreen* s = Find(type)) s->Open();
}

void UIManager::CloseScreen(std::type_index type) {
  if (UIScreen* s = Find(type)) s->Close();
}

}  // namespace Morvane
