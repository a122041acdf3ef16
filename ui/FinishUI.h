#pragma once
#include "framework/ui/UIScreen.h"

// The end-of-day result screen. It opens and closes like any screen; its widgets and their
// behaviour live with the result system.
class FinishUI : public Morvane::UIScreen {};
