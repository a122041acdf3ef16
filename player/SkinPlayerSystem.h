#pragma once
#include "framework/states/GameSystem.h"

// Dresses the officer in the body model his level has earned: a new model every
// GameConfig.EditSkinPlayerLevel levels, kept in the save record.
class SkinPlayerSystem : public Morvane::GameSystem {
 public:
  // Works out the next change level, then puts on the stored model.
  void OnInit() override;

  // After every level gained: moves to the next model when the change level is reached
  // (the last model stays), works out the next change level, and saves either way.
  void CheckUpdateSkin();
  // Puts on PlayerData.CurrentSkinPlayerIndex, with the animator and a fresh bat of that body.
  void UpdateSkin();
  // While the officer's level has reached the change level, it moves on to his level plus
  // the configured step (a step below 1 counts as 1).
  void CalculateTargetLevelPlayerEditSkin();
};
