#pragma once
#include "engine/signals/Signal.h"

class RegionLevelComponent;

// A region of the city has been opened.
class RegionLevelOpenSignal : public engine::Signal<RegionLevelComponent*> {};
