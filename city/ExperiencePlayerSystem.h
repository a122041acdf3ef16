#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/states/GameSystemWithScreen.h"
#include "ui/GameUI.h"

class SkinPlayerSystem;
class UpgradeLevelPlayerSignal;

// Keeps the officer's level: experience gathers toward a target, and reaching it raises the
// level, marks a new body with its burst, tells the purchase zones and makes him jump for
// joy. The result screen adds the day's experience to the record; it turns into levels here,
// when the next day starts.
class ExperiencePlayerSystem : public Morvane::GameSystemWithScreen<GameUI> {
 public:
  // From the level-up to the jump for joy.
  static constexpr float HAPPY_JUMP_DELAY = 0.3f;

  // The target, the experience the record holds turned into levels, and listening to
  // ExperiencePlayerAddSignal.
  void OnInit() override;
  void OnDestroy() override;

  // Adds experience; each time it reaches the target a level is gained and the target is
  // spent from it, so what is left counts toward the next one. Shows the level and saves.
  void ExperinceSignal(std::int32_t experience);
  // The experience the next level needs: the first target at level 1, half as much again
  // (with the shipped percentage) from level 2 on. Also the HUD bar's maximum.
  void CalculateTargetExperience();
  // The HUD's level text, and the bar's fill with the experience gathered.
  void UpdateUI();

 private:
  // One level: raised at once (with the burst, the body and the zones' news); the jump follows.
  engine::Routine LevelUp();

  engine::Handle<SkinPlayerSystem> _skinPlayer;
  UpgradeLevelPlayerSignal* _upgradeLevelPlayer = nullptr;
  bool subscribed_ = false;
};
