#pragma once

namespace Morvane {

// Registers every class content may name: the engine's facilities and every game folder.
// The app, the validator and whole-scene tests call it once before loading content.
void RegisterAllTypes();

}  // namespace Morvane
