#include "framework/records/SaveExtension.h"

#include <ctime>

#include "engine/log/Log.h"

namespace Morvane {

std::string SaveExtension::CorruptKey(std::string_view key, Clock::time_point when) {
  const std::time_t seconds = Clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return std::string(key) + ".corrupt." + stamp;
}

void SaveExtension::KeepUnreadable(engine::Prefs& prefs, std::string_view key, const std::string& text,
                                   std::string_view why, Clock::time_point now) {
  // Two damaged records in the same second must not overwrite each other either.
  const std::string base = CorruptKey(key, now);
  std::string aside = base;
  for (int n = 2; prefs.HasKey(aside); ++n) aside = base + "-" + std::to_string(n);
  prefs.SetString(aside, text);
  engine::log::Warn(
      "The stored record \"{}\" could not be read ({}); it was kept as \"{}\" and a new record is used", key,
      why, aside);
}

}  // namespace Morvane
