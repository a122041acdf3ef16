#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/Prefs.h"
#include "engine/serialize/Archive.h"

namespace Morvane {

// Records kept in a string preference as Base64 text of their binary form.
class SaveExtension {
 public:
  using Clock = std::chrono::system_clock;

  template <class T>
  static void Save(engine::Prefs& prefs, const T& value, std::string_view key) {
    prefs.SetString(key, engine::serialize::ToBase64Record(value));
  }

  // The record stored under `key`, or `defaultValue` when there is none. Text that cannot be
  // read back (damaged, foreign, or holding values this game never writes) is first copied
  // to the key CorruptKey(key, now) with a warning, so the fresh record that replaces it at
  // the next save never destroys the only copy; then `defaultValue` is returned.
  template <class T>
  static std::unique_ptr<T> Load(engine::Prefs& prefs, std::string_view key, std::unique_ptr<T> defaultValue,
                                 Clock::time_point now = Clock::now()) {
    if (!prefs.HasKey(key)) return defaultValue;
    const std::string text = prefs.GetString(key);
    try {
      auto loaded = std::make_unique<T>(engine::serialize::FromBase64Record<T>(text));
      if constexpr (requires(const T& t) { t.Problem(); }) {
        const std::string problem = loaded->Problem();
        if (!problem.empty()) {
          KeepUnreadable(prefs, key, text, problem, now);
          return defaultValue;
        }
      }
      return loaded;
    } catch (const engine::serialize::DecodeError& error) {
      KeepUnreadable(prefs, key, text, error.what(), now);
      return defaultValue;
    }
  }

  // "<key>.corrupt.<UTC time>", e.g. "saveKey.corrupt.20250301T101500Z".
  static std::string CorruptKey(std::string_view key, Clock::time_point when);

 private:
  static void KeepUnreadable(engine::Prefs& prefs, std::string_view key, const std::string& text,
                             std::string_view why, Clock::time_point now);
};

}  // namespace Morvane
