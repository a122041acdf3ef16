#pragma once
#include "engine/signals/Signal.h"

// The end-of-day pad's ring has filled.
class FinishWorkingDaySignal : public engine::Signal<> {};
