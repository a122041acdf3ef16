#include "app/AssetLocator.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace patrol {
namespace {
bool IsContentRoot(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p / "scenes.json", ec);
}
}  // namespace

std::optional<std::filesystem::path> FindAssets(const std::optional<std::filesystem::path>& requested,
                                                const std::filesystem::path& executable) {
  if (requested) {
    if (IsContentRoot(*requested)) return std::filesystem::absolute(*requested);
    return std::nullopt;  // an explicit choice is never silently replaced
  }
  std::vector<std::filesystem::path> candidates;
  if (const char* env = std::getenv("PATROL_ASSETS"); env && *env) candidates.emplace_back(env);
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::weakly_canonical(executable, ec);
  const std::filesystem::path dir = exe.parent_path();
  candidates.push_back(dir / "assets");
  candidates.push_back(dir.parent_path() / "share" / "patrol" / "assets");
  candidates.emplace_back(PATROL_SOURCE_ASSETS);
  for (const auto& c : candidates)
    if (IsContentRoot(c)) return std::filesystem::absolute(c);
  return std::nullopt;
}

}  // namespace patrol
