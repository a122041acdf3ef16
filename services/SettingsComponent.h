#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIButton.h"

namespace Snippets::Settings {

// The settings window, shown and hidden. The settings button and Back (Esc, a pad's Start)
// show it when it is hidden and hide it when it is shown; its own close button and a press
// on the backdrop around it hide it; its quit button ends the game. While it is shown game
// time stands still. The last three buttons are optional.
class SettingsComponent : public engine::Component {
 public:
  // The name this window pauses the game under.
  static constexpr const char* kPauseReason = "settings";

  void Start() override;
  void OnDestroy() override;

  bool IsShown() const;
  void Show(bool shown);

  ENGINE_FIELDS(engine::Component, _windowSettings, _settingsButton, _closeButton, _backdropButton,
                _quitButton)

 private:
  void ToggleWindow();
  void Hide() { Show(false); }
  void Quit();

  engine::Handle<engine::GameObject> _windowSettings;
  engine::Handle<engine::UIButton> _settingsButton;
  engine::Handle<engine::UIButton> _closeButton;
  engine::Handle<engine::UIButton> _backdropButton;
  engine::Handle<engine::UIButton> _quitButton;
  bool listening_ = false;
};

}  // namespace Snippets::Settings
