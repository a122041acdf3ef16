#pragma once
#include "engine/signals/Signal.h"

// The officer's level went up.
class UpgradeLevelPlayerSignal : public engine::Signal<> {};
