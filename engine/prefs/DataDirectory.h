#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// Where saves, settings and analytics live: `override` (the app's --data-dir) when given,
// else $XDG_DATA_HOME/patrol when that is set and absolute (the XDG rules ignore a relative
// one), else $HOME/.local/share/patrol. Without HOME, the home folder from the user database.
// Throws PrefsError when there is no home folder at all, or when `override` is empty.
std::filesystem::path DataDirectory(std::optional<std::filesystem::path> override = std::nullopt);

}  // namespace engine
