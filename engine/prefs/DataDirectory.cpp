#include "engine/prefs/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/prefs/PrefsError.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

fs::path Home() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
    return user->pw_dir;
  }
  throw PrefsError("no home folder (HOME is unset): pass --data-dir");
}

}  // namespace

fs::path DataDirectory(std::optional<fs::path> override) {
  if (override) {
    // An empty name would put the saves in whatever folder the game was started from.
    if (override->empty()) throw PrefsError("the data folder name is empty");
    return *override;
  }
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "patrol";
  }
  return Home() / ".local" / "share" / "patrol";
}

}  // namespace engine
