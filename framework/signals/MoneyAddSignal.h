#pragma once
#include "engine/signals/Signal.h"

// Money to add (negative to spend); the only way the balance changes.
class MoneyAddSignal : public engine::Signal<float> {};
