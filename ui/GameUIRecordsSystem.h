#pragma once
#include "framework/states/GameSystemWithScreen.h"
#include "ui/GameUI.h"

// Opens the day's HUD on what the records hold: money, level, the day's progress and the
// experience bar. The systems that own these values rewrite their own counters as they
// change; the experience bar's value has no other writer (its maximum belongs to the
// experience system), so this system keeps showing the experience gathered.
// It goes last in the Game state, so it sees what the other systems' start-up made.
class GameUIRecordsSystem : public Morvane::GameSystemWithScreen<GameUI> {
 public:
  void OnInit() override;
};
