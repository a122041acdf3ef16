#pragma once
#include "engine/core/Component.h"

// The officer's world-space UI: the object above his head that carries his own widgets.
// The handcuffing countdown ring (its `TimerUI` reference) joins here together with the ring
// widget itself; until then this marks where that UI hangs.
class PlayerUIComponent : public engine::Component {};
