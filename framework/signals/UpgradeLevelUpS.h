#pragma once
#include "engine/signals/Signal.h"
#include "framework/records/UpgradeType.h"

// An upgrade was bought.
class UpgradeLevelUpS : public engine::Signal<UpgradeType> {};
