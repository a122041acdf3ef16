#pragma once

namespace Morvane {

// Names the framework's components and assets for content (each under its class name) and
// records the hooks of its system classes. Call once at start-up, like the engine modules'
// RegisterTypes().
void RegisterTypes();

}  // namespace Morvane
