#pragma once
#include <string_view>
#include <utility>

#include <fmt/format.h>

// The game's log: short lines on stderr. Info and above always reach the player's terminal
// (subject to SetLevel); Debug and Trace are our own chatter and stay quiet in release builds
// unless --verbose asks for them.
namespace engine::log {

enum class Level { Trace, Debug, Info, Warn, Error };

std::string_view ToString(Level level);

// Drops every line below `level`. Trace (the default) lets everything through.
void SetLevel(Level level);
Level GetLevel();

// Debug and Trace lines. Default: on in debug builds, off when NDEBUG is defined.
void SetDebugEnabled(bool enabled);
bool IsDebugEnabled();

// True when a line at `level` would be written; the formatting overloads check this first so
// a silenced Debug line costs no formatting.
bool ShouldLog(Level level);
// Writes `text` as it is (no format braces interpreted).
void Write(Level level, std::string_view text);

template <class... Args>
void Log(Level level, fmt::format_string<Args...> format, Args&&... args) {
  if (ShouldLog(level)) Write(level, fmt::format(format, std::forward<Args>(args)...));
}

// Plain-string overloads take text verbatim, so a message that happens to contain "{}" is safe.
inline void Trace(std::string_view text) {
  Write(Level::Trace, text);
}
inline void Debug(std::string_view text) {
  Write(Level::Debug, text);
}
inline void Info(std::string_view text) {
  Write(Level::Info, text);
}
inline void Warn(std::string_view text) {
  Write(Level::Warn, text);
}
inline void Error(std::string_view text) {
  Write(Level::Error, text);
}

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
  Log(Level::Trace, format, std::forward<Args>(args)...);
}
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Log(Level::Debug, format, std::forward<Args>(args)...);
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Log(Level::Info, format, std::forward<Args>(args)...);
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Log(Level::Warn, format, std::forward<Args>(args)...);
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Log(Level::Error, format, std::forward<Args>(args)...);
}

}  // namespace engine::log
