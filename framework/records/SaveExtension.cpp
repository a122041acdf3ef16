#include "framework/records/SaveExtension.h"

#include <ctime>

#include <fmt/format.h>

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

std::optional<std::string> SaveExtension::StoredText(engine::Prefs& prefs, std::string_view key,
                                                     Clock::time_point now) {
  if (!prefs.HasKey(key)) return std::nullopt;
  // Measured in the store first: a value many times a record's size costs nothing to refuse.
  const std::size_t limit = engine::serialize::Base64Length(engine::serialize::kMaxRecordBytes);
  if (const std::optional<std::size_t> size = prefs.StringSize(key); size && *size > limit) {
    KeepUnreadable(prefs, key,
                   fmt::format("it is {} bytes, more than the {} a record can take", *size, limit), now);
    return std::nullopt;
  }
  return prefs.GetString(key);
}

void SaveExtension::KeepUnreadable(engine::Prefs& prefs, std::string_view key, std::string_view why,
                                   Clock::time_point now) {
  // Two damaged records in the same second must not overwrite each other either.
  const std::string base = CorruptKey(key, now);
  std::string aside = base;
  for (int n = 2; prefs.HasKey(aside); ++n) aside = base + "-" + std::to_string(n);
  // Moved in one transaction: the damaged value is never both kept and still in the way.
  if (!prefs.MoveKey(key, aside)) return;
  engine::log::Warn(
      "The stored record \"{}\" could not be read ({}); it was kept as \"{}\" and a new record is used", key,
      why, aside);
}

}  // namespace Morvane
