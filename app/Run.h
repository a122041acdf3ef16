#pragma once
#include <filesystem>

#include "app/Options.h"

namespace patrol {

// Sets up the engine for the given options and runs the game; returns the exit code.
int Run(const Options& options, const std::filesystem::path& executable);

}  // namespace patrol
