#include "services/SettingsComponent.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"

namespace Snippets::Settings {

void SettingsComponent::Start() {
  if (!_windowSettings)
    throw std::logic_error("SettingsComponent on '" + gameObject().GetName() + "' has no _windowSettings");
  if (!_settingsButton)
    throw std::logic_error("SettingsComponent on '" + gameObject().GetName() + "' has no _settingsButton");
  _settingsButton->onClick.Subscribe(this, &SettingsComponent::ToggleWindow);
}

void SettingsComponent::OnDestroy() {
  if (engine::UIButton* button = _settingsButton.Get())
    button->onClick.Unsubscribe(this, &SettingsComponent::ToggleWindow);
}

void SettingsComponent::ToggleWindow() {
  if (engine::GameObject* window = _windowSettings.Get()) window->SetActive(!window->activeSelf());
}

}  // namespace Snippets::Settings
