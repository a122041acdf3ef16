#pragma once

namespace patrol {

// Registers every class content may name: the engine's facilities and every game folder. This
// is where the game is assembled, so it is the one place that knows all the folders; the app,
// the validator and whole-game tests call it before loading content.
void RegisterGameTypes();

}  // namespace patrol
