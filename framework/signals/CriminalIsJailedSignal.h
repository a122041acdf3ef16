#pragma once
#include "engine/signals/Signal.h"

// A criminal reached its prison cell.
class CriminalIsJailedSignal : public engine::Signal<> {};
