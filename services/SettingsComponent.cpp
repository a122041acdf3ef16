/*
 * Shows and hides the settings window and keeps the game pause in step with it. Button clicks and
 * the Back event lead to Show, except for the quit button, which ends the game. The window
 * object's own active flag is the only record of whether it is open. Start makes the
 * subscriptions, and OnDestroy takes them back together with the pause.
 */
#include "services/SettingsComponent.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GamePause.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"

namespace Snippets::Settings {

void SettingsComponent::Start() {
  // Both required references are checked before the first subscription, so a component that throws
  // here has subscribed to nothing.
  if (!_windowSettings)
    throw std::logic_error("SettingsComponent on '" + gameObject().GetName() + "' has no _windowSettings");
  if (!_settingsButton)
    throw std::logic_error("SettingsComponent on '" + gameObject().GetName() + "' has no _settingsButton");
  _settingsButton->onClick.Subscribe(this, &SettingsComponent::ToggleWindow);
  if (engine::UIButton* b = _closeButton.Get()) b->onClick.Subscribe(this, &SettingsComponent::Hide);
  if (engine::UIButton* b = _backdropButton.Get()) b->onClick.Subscribe(this, &SettingsComponent::Hide);
  if (engine::UIButton* b = _quitButton.Get()) b->onClick.Subscribe(this, &SettingsComponent::Quit);
  engine().Module<engine::UIEventSystem>().BackPressed.Subscribe(this, &SettingsComponent::ToggleWindow);
  listening_ = true;
  // A window the designers left shown pauses like one opened.
  Show(IsShown());
}

void SettingsComponent::OnDestroy() {
  if (engine::UIButton* b = _settingsButton.Get())
    b->onClick.Unsubscribe(this, &SettingsComponent::ToggleWindow);
  if (engine::UIButton* b = _closeButton.Get()) b->onClick.Unsubscribe(this, &SettingsComponent::Hide);
  if (engine::UIButton* b = _backdropButton.Get()) b->onClick.Unsubscribe(this, &SettingsComponent::Hide);
  if (engine::UIButton* b = _quitButton.Get()) b->onClick.Unsubscribe(this, &SettingsComponent::Quit);
  // Still false if Start threw or never ran; the pause was then not held by this component, so it
  // is left alone.
  if (listening_) {
    if (auto* ui = engine().FindModule<engine::UIEventSystem>())
      ui->BackPressed.Unsubscribe(this, &SettingsComponent::ToggleWindow);
    // A new day's scene must not start paused by the old one's window.
    if (auto* pause = engine().FindModule<engine::GamePause>()) pause->Release(kPauseReason);
  }
  listening_ = false;
}

bool SettingsComponent::IsShown() const {
  const engine::GameObject* window = _windowSettings.Get();
  return window && window->activeSelf();
}

void SettingsComponent::Show(bool shown) {
  if (engine::GameObject* window = _windowSettings.Get()) window->SetActive(shown);
  auto& pause = engine().Module<engine::GamePause>();
  // Asks the window again rather than relying on `shown`: if the window object is gone, Show(true)
  // ends in a release, and the game does not freeze with nothing on screen to close.
  if (IsShown())
    pause.Hold(kPauseReason);
  else
    pause.Release(kPauseReason);
}

void SettingsComponent::ToggleWindow() {
  Show(!IsShown());
}

void SettingsComponent::Quit() {
  engine().Quit();
}

}  // namespace Snippets::Settings
