#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIButton.h"

namespace Snippets::Settings {

// The settings button: each press shows the settings window when it is hidden and hides it
// when it is shown.
class SettingsComponent : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  ENGINE_FIELDS(engine::Component, _windowSettings, _settingsButton)

 private:
  void ToggleWindow();

  engine::Handle<engine::GameObject> _windowSettings;
  engine::Handle<engine::UIButton> _settingsButton;
};

}  // namespace Snippets::Settings
