#pragma once
#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "engine/core/Engine.h"

namespace patrol {

// An engine ready to load scene 0: content root, preferences under the data folder,
// services (analytics file unless switched off), input source, screen size.
std::unique_ptr<engine::Engine> CreateEngine(const Options& options, const std::filesystem::path& assets,
                                             const std::filesystem::path& dataDir);

}  // namespace patrol
