#pragma once
#include "framework/states/GameSystemWithScreen.h"
#include "ui/GameUI.h"

// Opens the day's HUD on what the records hold for the counters no system owns yet: the
// level, the day's progress and the experience bar. Money is the money system's own.
// It goes last in the Game state, so it sees what the other systems' start-up made.
class GameUIRecordsSystem : public Morvane::GameSystemWithScreen<GameUI> {
 public:
  void OnInit() override;
};
