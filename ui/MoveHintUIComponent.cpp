/*
 * Shows the hint at start unless the stored flag is 1, then watches the joystick, hides the hint
 * at the first real push and stores the flag.
 */
#include "ui/MoveHintUIComponent.h"

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/prefs/PreferencesModule.h"

void MoveHintUIComponent::Start() {
  const bool moved = engine().Module<engine::PreferencesModule>().Store().GetInt(kMovedKey, 0) == 1;
  if (engine::GameObject* hint = _hint.Get()) hint->SetActive(!moved);
}

bool MoveHintUIComponent::Shown() const {
  const engine::GameObject* hint = _hint.Get();
  return hint && hint->activeSelf();
}

void MoveHintUIComponent::Update() {
  if (!Shown()) return;
  if (engine().Module<engine::InputModule>().joystick().Magnitude() < kStep) return;
  // Hiding it makes Shown false, so later updates return early and do not write the preference
  // again.
  _hint->SetActive(false);
  engine().Module<engine::PreferencesModule>().Store().SetInt(kMovedKey, 1);
}
