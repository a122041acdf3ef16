#pragma once
#include <filesystem>

#include "app/Options.h"
#include "engine/core/Engine.h"

namespace patrol {

// True when this machine can open a GL window (a display, or SDL's offscreen driver).
bool DesktopAvailable();

// The game in a window: real time (clamped), input from mouse/touch, keys and gamepad,
// pause on focus loss, F1 inspector, F11 fullscreen, F12 screenshot. With --screenshot it
// renders --frames frames at the fixed frame time, writes the last one and exits.
int RunDesktop(const Options& options, engine::Engine& engine, const std::filesystem::path& dataDir);

}  // namespace patrol
