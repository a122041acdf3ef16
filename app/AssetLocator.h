#pragma once
#include <filesystem>
#include <optional>

namespace patrol {

// The file a build tree writes next to its binary: one line, the content folder relative to
// the binary's folder. An installed binary has none and uses the share folder beside it.
inline constexpr const char* kAssetsMarker = "patrol.assets";

// The running binary itself, wherever it was started from (by name through PATH, as a
// desktop entry does, or by a path): /proc/self/exe, else SDL's base path, else argv[0].
std::filesystem::path OwnExecutable(const char* argv0);

// Where the game's content lives: the --assets folder, $PATROL_ASSETS, an assets folder next
// to the binary, the installed share folder beside its bin folder, or the folder the build
// tree's marker names. Never the current directory, never a path compiled into the binary.
std::optional<std::filesystem::path> FindAssets(const std::optional<std::filesystem::path>& requested,
                                                const std::filesystem::path& executable);

}  // namespace patrol
