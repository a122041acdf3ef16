#include "app/AssetLocator.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#if PATROL_HAS_DESKTOP
#include <SDL.h>
#endif

namespace patrol {
namespace {
bool IsContentRoot(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p / "scenes.json", ec);
}

// The folder a build tree's marker names, relative to the binary's folder.
std::optional<std::filesystem::path> MarkedAssets(const std::filesystem::path& dir) {
  std::ifstream in(dir / kAssetsMarker);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) return std::nullopt;
  return dir / line;
}
}  // namespace

std::filesystem::path OwnExecutable(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && self.is_absolute()) return self;
  const std::filesystem::path given = argv0 ? argv0 : "";
  // A name with a slash is a path from the current directory; a bare name came from PATH,
  // where only the system knows which folder it was.
  if (given.has_parent_path()) return std::filesystem::absolute(given, ec);
#if PATROL_HAS_DESKTOP
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path found = std::filesystem::path(base) / given.filename();
    SDL_free(base);
    return found;
  }
#endif
  return given;
}

std::optional<std::filesystem::path> FindAssets(const std::optional<std::filesystem::path>& requested,
                                                const std::filesystem::path& executable) {
  if (requested) {
    if (IsContentRoot(*requested)) return std::filesystem::absolute(*requested);
    return std::nullopt;  // an explicit choice is never silently replaced
  }
  std::vector<std::filesystem::path> candidates;
  if (const char* env = std::getenv("PATROL_ASSETS"); env && *env) candidates.emplace_back(env);
  // A relative executable path would be read against the current directory, which says
  // nothing about where the binary lives.
  if (executable.is_absolute()) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::weakly_canonical(executable, ec);
    const std::filesystem::path dir = (ec ? executable : exe).parent_path();
    candidates.push_back(dir / "assets");
    candidates.push_back(dir.parent_path() / "share" / "patrol" / "assets");
    if (auto marked = MarkedAssets(dir)) candidates.push_back(*marked);
  }
  for (const auto& c : candidates) {
    if (!IsContentRoot(c)) continue;
    std::error_code ec;
    const std::filesystem::path clean = std::filesystem::weakly_canonical(c, ec);
    return ec ? std::filesystem::absolute(c) : clean;
  }
  return std::nullopt;
}

}  // namespace patrol
