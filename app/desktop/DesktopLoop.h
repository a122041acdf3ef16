#pragma once
#include <filesystem>

#include "app/Options.h"
#include "engine/core/Engine.h"

namespace patrol {

// Whether the window can be shown here.
enum class DesktopSupport {
  Ready,        // a display, or the offscreen driver asked for with SDL_VIDEODRIVER
  NoDisplay,    // SDL found no display and would fall back to a window nobody sees
  Unavailable,  // the video system does not start at all (opening the window says why)
};
DesktopSupport ProbeDesktop();

// The game in a window: real time (clamped), input from mouse/touch, keys and gamepad,
// pause on focus loss, F1 inspector, F11 fullscreen, F12 screenshot. With --screenshot it
// renders --frames frames at the fixed frame time, writes the last one and exits.
int RunDesktop(const Options& options, engine::Engine& engine, const std::filesystem::path& dataDir);

}  // namespace patrol
