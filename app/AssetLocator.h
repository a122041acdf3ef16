#pragma once
#include <filesystem>
#include <optional>

namespace patrol {

// Where the game's content lives: the --assets folder, $PATROL_ASSETS, the installed share
// folder next to the binary, or the source tree the binary was built from.
std::optional<std::filesystem::path> FindAssets(const std::optional<std::filesystem::path>& requested,
                                                const std::filesystem::path& executable);

}  // namespace patrol
