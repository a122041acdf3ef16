#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/Options.h"

namespace patrol {

// What --validate reports: every content file checked on its own, then, when they all load,
// the first scene started exactly as a run starts it (the same engine set-up, one frame) with
// its records in memory. So a bootstrap without its config or a config without its player
// factory fails here with the message the run would stop on. Empty when the game can start.
std::vector<std::string> FindContentProblems(const Options& options, const std::filesystem::path& assets);

}  // namespace patrol
