#pragma once
#include "app/Options.h"
#include "engine/core/Engine.h"

namespace patrol {

// Loads scene 0 and steps the frame loop at the fixed frame time until the frames are done,
// the days asked for are finished (--days; --frames still caps them) or the game asks to
// quit. Prints a line per finished day and one summary line at the end. A run that stops
// short of the days it was asked for exits 1.
int RunHeadless(const Options& options, engine::Engine& engine);

}  // namespace patrol
