/*
 * Copies each log line to the attached Captures and mutes the console sink while there are some.
 * Attach and Detach take the mutex that base_sink holds around sink_it_, so the list cannot change
 * during a fan-out. The Capture pointers are not owned: each must be detached before it dies.
 */
#include "engine/log/CaptureSink.h"

#include <algorithm>
#include <string_view>

#include "engine/log/LogCapture.h"

namespace engine::log {

namespace {

Level FromSpd(spdlog::level::level_enum level) {
  switch (level) {
    case spdlog::level::trace:
      return Level::Trace;
    case spdlog::level::debug:
      return Level::Debug;
    case spdlog::level::info:
      return Level::Info;
    case spdlog::level::warn:
      return Level::Warn;
    default:
      // Catches err and also critical, which has no level of its own here.
      return Level::Error;
  }
}

}  // namespace

CaptureSink::CaptureSink(std::shared_ptr<spdlog::sinks::sink> console) : console_(std::move(console)) {}

void CaptureSink::Attach(Capture* capture) {
  std::lock_guard lock(mutex_);
  captures_.push_back(capture);
  UpdateConsole();
}

void CaptureSink::Detach(Capture* capture) {
  std::lock_guard lock(mutex_);
  std::erase(captures_, capture);
  UpdateConsole();
}

void CaptureSink::UpdateConsole() {
  // Trace lets through whatever the logger sends.
  console_->set_level(captures_.empty() ? spdlog::level::trace : spdlog::level::off);
}

void CaptureSink::sink_it_(const spdlog::details::log_msg& msg) {
  const std::string_view text(msg.payload.data(), msg.payload.size());
  for (Capture* capture : captures_) capture->Record(FromSpd(msg.level), text);
}

}  // namespace engine::log
