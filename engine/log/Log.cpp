/*
 * Sends each line that passes ShouldLog to one spdlog logger, which feeds the console and the
 * capture sink. The filter sits ahead of both sinks, so they are offered the same lines. The
 * settings are atomics in a single shared backend, so one thread can change them while others log.
 */
#include "engine/log/Log.h"

#include <atomic>
#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/log/CaptureSink.h"

namespace engine::log {

namespace {

#ifdef NDEBUG
constexpr bool kDebugByDefault = false;
#else
constexpr bool kDebugByDefault = true;
#endif

spdlog::level::level_enum ToSpd(Level level) {
  switch (level) {
    case Level::Trace:
      return spdlog::level::trace;
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warn:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
  }
  // Reached only by a value outside the enum, which is then logged as an error rather than
  // dropped.
  return spdlog::level::err;
}

// Built on first use so logging works from static initialisers too. Not registered with
// spdlog's global registry: nobody else should be able to reconfigure the game's log.
struct Backend {
  Backend()
      : console(std::make_shared<spdlog::sinks::stderr_color_sink_mt>()),
        captures(std::make_shared<CaptureSink>(console)),
        logger("patrol", {console, captures}) {
    logger.set_pattern("[%^%l%$] %v");
    logger.set_level(spdlog::level::trace);  // our own filter decides; see ShouldLog
  }

  // Members are built in this order: captures takes console, and logger takes both, so neither may
  // move below its user.
  std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console;
  std::shared_ptr<CaptureSink> captures;
  spdlog::logger logger;
  std::atomic<Level> level{Level::Trace};
  std::atomic<bool> debug{kDebugByDefault};
};

Backend& TheBackend() {
  // The language guarantees that a local static is built once, even when several threads log first
  // at the same moment.
  static Backend backend;
  return backend;
}

}  // namespace

std::string_view ToString(Level level) {
  switch (level) {
    case Level::Trace:
      return "trace";
    case Level::Debug:
      return "debug";
    case Level::Info:
      return "info";
    case Level::Warn:
      return "warn";
    case Level::Error:
      return "error";
  }
  return "?";
}

void SetLevel(Level level) {
  TheBackend().level = level;
}
Level GetLevel() {
  return TheBackend().level;
}

void SetDebugEnabled(bool enabled) {
  TheBackend().debug = enabled;
}
bool IsDebugEnabled() {
  return TheBackend().debug;
}

bool ShouldLog(Level level) {
  const Backend& backend = TheBackend();
  // Relies on Level being declared from least to most severe. Both tests must pass: at level Warn
  // a Debug line stops here even with debug on, and at level Trace with debug off Info passes but
  // Debug does not.
  if (level < backend.level.load()) return false;
  return level >= Level::Info || backend.debug.load();
}

void Write(Level level, std::string_view text) {
  if (!ShouldLog(level)) return;
  TheBackend().logger.log(ToSpd(level), "{}", text);
}

CaptureSink& Captures() {
  return *TheBackend().captures;
}

}  // namespace engine::log
