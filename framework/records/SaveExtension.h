#pragma once
#include <chrono>
#include <memory>
#include <optional>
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

  // The record stored under `key`, or `defaultValue` when there is none. A value that cannot
  // be read back (damaged, foreign, too large to be a record, or holding values this game
  // never writes) is moved to the key CorruptKey(key, now) with a warning, so no later save
  // destroys the only copy and the next launch starts fresh without warning again; then
  // `defaultValue` is returned.
  template <class T>
  static std::unique_ptr<T> Load(engine::Prefs& prefs, std::string_view key, std::unique_ptr<T> defaultValue,
                                 Clock::time_point now = Clock::now()) {
    const std::optional<std::string> text = StoredText(prefs, key, now);
    if (!text) return defaultValue;
    try {
      auto loaded = std::make_unique<T>(engine::serialize::FromBase64Record<T>(*text));
      if constexpr (requires(const T& t) { t.Problem(); }) {
        const std::string problem = loaded->Problem();
        if (!problem.empty()) {
          KeepUnreadable(prefs, key, problem, now);
          return defaultValue;
        }
      }
      return loaded;
    } catch (const engine::serialize::DecodeError& error) {
      KeepUnreadable(prefs, key, error.what(), now);
      return defaultValue;
    }
  }

  // "<key>.corrupt.<UTC time>", e.g. "saveKey.corrupt.20250301T101500Z".
  static std::string CorruptKey(std::string_view key, Clock::time_point when);

  // Moves the unreadable value under `key` to CorruptKey(key, now) (another name if that is
  // taken) with a warning saying `why`. Other stored records that cannot be read use it too.
  static void KeepUnreadable(engine::Prefs& prefs, std::string_view key, std::string_view why,
                             Clock::time_point now);

 private:
  // The text under `key`; nullopt when there is none, or when it is too large to be a record
  // (then it is kept aside unread).
  static std::optional<std::string> StoredText(engine::Prefs& prefs, std::string_view key,
                                               Clock::time_point now);
};

}  // namespace Morvane
