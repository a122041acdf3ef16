#pragma once
#include "engine/signals/Signal.h"
#include "framework/signals/CameraType.h"

// Switch the live virtual cameras to this role.
class CameraSwitcherSignal : public engine::Signal<CameraType> {};
