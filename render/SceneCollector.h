#pragma once
#include "engine/core/Engine.h"
#include "render/WorldPass.h"

namespace render {

// Reads the scene's renderers and main camera into a draw list. Never writes game state.
// Returns false when the scene has no camera to look through.
bool CollectWorld(const engine::Engine& engine, float aspect, WorldDrawList& out);

}  // namespace render
