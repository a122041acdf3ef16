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

// The sound and haptics switches of the settings window. Each shows the stored choice on its
// button. Sound follows its switch at once (muted or not, from the moment the screen starts);
// the haptics choice is copied into GameData.IsVibrate one second (real time) after the
// screen starts and after every switch, so that flag is off for the first second of every
// scene.
//
// Put it on an object that is active when the scene starts (the window itself may start
// hidden): the flag is set only once this component has started.
class SettingsUI : public engine::Component {
 public:
  static constexpr float kApplyDelaySeconds = 1.0f;

  // Raised with the new haptics state after each switch.
  engine::Event<bool> OnHapticStateChanged;
  // Raised with the new sound state after each switch.
  engine::Event<bool> OnSoundStateChanged;

  // The stored haptics choice (on before the component has started, as a fresh install reads).
  bool HapticState() const { return _data ? _data->HapticState() : true; }
  bool SoundState() const { return _data ? _data->SoundState() : true; }

  void Start() override;
  void OnDestroy() override;

  // The sound switch is optional: a window without _soundButton leaves the sound alone.
  ENGINE_FIELDS(engine::Component, _hapticEnabledSprite, _hapticDisabledSprite, _hapticButton,
                _soundEnabledSprite, _soundDisabledSprite, _soundButton)

 private:
  void OnHapticButtonClick();
  void OnSoundButtonClick();
  void UpdateVisual();
  void ApplySound();
  static engine::Routine ApplyToGameLater(engine::Handle<SettingsUI> self);

  std::string _hapticEnabledSprite;
  std::string _hapticDisabledSprite;
  engine::Handle<engine::UIButton> _hapticButton;
  std::string _soundEnabledSprite;
  std::string _soundDisabledSprite;
  engine::Handle<engine::UIButton> _soundButton;
  std::unique_ptr<SettingsData> _data;
  engine::Handle<engine::UIImage> picture_;
  engine::Handle<engine::UIImage> soundPicture_;
};

}  // namespace Snippets::Settings
