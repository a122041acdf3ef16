#pragma once
#include "framework/ui/UIScreen.h"

// The in-game HUD screen. It opens and closes like any screen; the HUD's own widgets and their
// behaviour live with the HUD systems.
class GameUI : public Morvane::UIScreen {};
