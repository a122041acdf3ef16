#pragma once
#include <filesystem>

#include "app/Options.h"
#include "engine/core/Engine.h"

namespace patrol {

// Writes what a run ended with as JSON (--report): frames and time, the officer's final
// position and state and whether he stands on the navigation mesh, the active camera, and
// where the analytics went. Used by tests and balance tooling. Throws OutputFileError naming
// the file when it cannot be written whole.
void WriteRunReport(const Options& options, engine::Engine& engine, int frames,
                    const std::filesystem::path& dataDir, const std::filesystem::path& file);

}  // namespace patrol
