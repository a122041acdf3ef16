#pragma once
#include "app/Options.h"
#include "engine/core/Engine.h"

namespace patrol {

// Loads scene 0 and steps the frame loop at the fixed frame time until the frames are
// done (or the game asks to quit). Prints one summary line at the end.
int RunHeadless(const Options& options, engine::Engine& engine);

}  // namespace patrol
