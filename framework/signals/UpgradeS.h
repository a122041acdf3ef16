#pragma once
#include "engine/signals/Signal.h"
#include "framework/records/UpgradeType.h"

// An upgrade button was pressed.
class UpgradeS : public engine::Signal<UpgradeType> {};
