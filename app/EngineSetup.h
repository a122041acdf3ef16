#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "app/Options.h"
#include "engine/core/Engine.h"

namespace patrol {

// An engine ready to load scene 0: content root, preferences under the data folder,
// services (analytics file unless switched off), input source, screen size. Without a data
// folder the preferences live in memory and no analytics are written: a trial start
// (--validate) leaves nothing behind.
std::unique_ptr<engine::Engine> CreateEngine(const Options& options, const std::filesystem::path& assets,
                                             const std::optional<std::filesystem::path>& dataDir);

// The first scene's navigation mesh, baked ahead (patrol --bake-navmesh writes it).
std::filesystem::path BakedNavMeshFile(const std::filesystem::path& assets);

}  // namespace patrol
