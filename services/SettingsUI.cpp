/*
 * Connects the two switch buttons to the stored settings and to what they control. Start checks
 * the buttons, loads SettingsData and applies both switches once. A click flips the stored value,
 * raises the matching event and then refreshes the button's picture. Sound goes on to the audio
 * mute at once, while haptics reaches GameData through a delayed routine. The click handlers use
 * _data unchecked, so it has to exist before a click arrives.
 */
#include "services/SettingsUI.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesModule.h"
#include "engine/services/Services.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "framework/bootstrap/Bootstrap.h"
#include "services/VibrateSystem.h"

namespace Snippets::Settings {

void SettingsUI::Start() {
  engine::UIButton* button = _hapticButton.Get();
  if (!button) throw std::logic_error("SettingsUI on '" + gameObject().GetName() + "' has no _hapticButton");
  engine::UIImage* picture = button->GetComponent<engine::UIImage>();
  if (!picture)
    throw std::logic_error("SettingsUI on '" + gameObject().GetName() + "': its _hapticButton '" +
                           button->gameObject().GetName() + "' has no UIImage to show the switch on");
  picture_ = engine::Handle<engine::UIImage>(picture);
  if (engine::UIButton* sound = _soundButton.Get()) {
    engine::UIImage* soundPicture = sound->GetComponent<engine::UIImage>();
    if (!soundPicture)
      throw std::logic_error("SettingsUI on '" + gameObject().GetName() + "': its _soundButton '" +
                             sound->gameObject().GetName() + "' has no UIImage to show the switch on");
    soundPicture_ = engine::Handle<engine::UIImage>(soundPicture);
    sound->onClick.Subscribe(this, &SettingsUI::OnSoundButtonClick);
  }
  // Has to come before ApplySound and UpdateVisual: without _data both states read as on, so a
  // stored "off" would be shown and applied as "on".
  _data = std::make_unique<SettingsData>(engine().Module<engine::PreferencesModule>().Store());
  button->onClick.Subscribe(this, &SettingsUI::OnHapticButtonClick);
  ApplySound();
  UpdateVisual();
}

void SettingsUI::OnDestroy() {
  if (engine::UIButton* button = _hapticButton.Get())
    button->onClick.Unsubscribe(this, &SettingsUI::OnHapticButtonClick);
  if (engine::UIButton* button = _soundButton.Get())
    button->onClick.Unsubscribe(this, &SettingsUI::OnSoundButtonClick);
}

void SettingsUI::OnSoundButtonClick() {
  _data->SwitchSound();
  // Raised after the flip but before the mute, so a listener gets the new value while the audio
  // still has the old setting.
  OnSoundStateChanged.Raise(_data->SoundState());
  ApplySound();
}

void SettingsUI::ApplySound() {
  if (!_soundButton) return;
  // The mute is the inverse of the switch: sound on gives SetMuted(false).
  engine().Module<engine::Services>().Audio().SetMuted(!SoundState());
  if (engine::UIImage* picture = soundPicture_.Get())
    picture->SetSprite(SoundState() ? _soundEnabledSprite : _soundDisabledSprite);
}

void SettingsUI::OnHapticButtonClick() {
  _data->SwitchHaptic();
  OnHapticStateChanged.Raise(_data->HapticState());
  UpdateVisual();
}

// StartVibrate tests the flag in GameData, which still holds the earlier choice here because the
// copy comes a second later. Turning haptics on after a long "off" therefore gives no pulse, while
// off and on again within 0.4 seconds does, as the flag has not yet been cleared.
void SettingsUI::UpdateVisual() {
  if (engine::UIImage* picture = picture_.Get())
    picture->SetSprite(HapticState() ? _hapticEnabledSprite : _hapticDisabledSprite);
  // The confirmation pulse plays only if the flag was already on.
  if (HapticState())
    if (VibrateSystem* vibrate = VibrateSystem::Instance(engine())) vibrate->StartVibrate();
  // Not owned by this component: hiding the settings window within the second must not lose
  // the change. The routine holds a handle and does nothing once the component is gone.
  engine().routines().Start(ApplyToGameLater(engine::Handle<SettingsUI>(this)), nullptr);
}

// Static, with a handle as its argument, so no raw `this` is kept across the wait. Each call of
// UpdateVisual starts its own copy: presses at 0 and 0.4 seconds write at about 1.0 and 1.4, both
// with the choice current at that moment.
engine::Routine SettingsUI::ApplyToGameLater(engine::Handle<SettingsUI> self) {
  // Real time, because the open settings window stops game time and a wait in game time would not
  // end until it closed.
  co_await engine::WaitForSecondsRealtime{kApplyDelaySeconds};
  SettingsUI* ui = self.Get();
  if (!ui) co_return;
  Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(ui->engine());
  Morvane::GameData* game = bootstrap ? bootstrap->GameData() : nullptr;
  // Read now, not when the switch was pressed: after two quick presses the last one counts.
  if (game) game->IsVibrate = ui->HapticState();
}

}  // namespace Snippets::Settings
