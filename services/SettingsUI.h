#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "services/SettingsData.h"

namespace Snippets::Settings {

// The haptics switch of the settings window. It shows the stored choice on its button and
// copies it into GameData.IsVibrate one second (real time) after the screen starts and after
// every switch, so the flag is off for the first second of every scene.
//
// Put it on an object that is active when the scene starts (the window itself may start
// hidden): the flag is set only once this component has started.
class SettingsUI : public engine::Component {
 public:
  static constexpr float kApplyDelaySeconds = 1.0f;

  // Raised with the new haptics state after each switch.
  engine::Event<bool> OnHapticStateChanged;

  // The stored haptics choice (on before the component has started, as a fresh install reads).
  bool HapticState() const { return _data ? _data->HapticState() : true; }

  void Start() override;
  void OnDestroy() override;

  ENGINE_FIELDS(engine::Component, _hapticEnabledSprite, _hapticDisabledSprite, _hapticButton)

 private:
  void OnHapticButtonClick();
  void UpdateVisual();
  static engine::Routine ApplyToGameLater(engine::Handle<SettingsUI> self);

  std::string _hapticEnabledSprite;
  std::string _hapticDisabledSprite;
  engine::Handle<engine::UIButton> _hapticButton;
  std::unique_ptr<SettingsData> _data;
  engine::Handle<engine::UIImage> picture_;
};

}  // namespace Snippets::Settings
