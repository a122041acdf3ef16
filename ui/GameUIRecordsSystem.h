#pragma once
#include "framework/states/GameSystemWithScreen.h"
#include "ui/GameUI.h"

// Opens the day's HUD on what the records hold for the day's progress, which no system owns
// yet. Money and the level with its bar are their own systems'.
// It goes last in the Game state, so it sees what the other systems' start-up made.
class GameUIRecordsSystem : public Morvane::GameSystemWithScreen<GameUI> {
 public:
  void OnInit() override;
};
