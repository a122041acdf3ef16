#pragma once
#include "engine/core/Engine.h"

struct ImFont;

namespace render {

// The live records (the player's saved record and the scene's runtime record) as an
// overlay window, read through the scene's records drawer. Read-only.
void DrawRecordsOverlay(const engine::Engine& engine, ImFont* font);

}  // namespace render
