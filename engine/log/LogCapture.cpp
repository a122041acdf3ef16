/*
 * Collects log lines for as long as a Capture exists: the constructor attaches it to the sink, and
 * the destructor detaches it. Record may run on whichever thread is logging, so every access to
 * the lines takes the mutex.
 */
#include "engine/log/LogCapture.h"

#include <algorithm>

#include "engine/log/CaptureSink.h"

namespace engine::log {

std::ostream& operator<<(std::ostream& out, const LogLine& line) {
  return out << '[' << ToString(line.level) << "] " << line.text;
}

Capture::Capture() {
  Captures().Attach(this);
}

Capture::~Capture() {
  // Waits for the sink's mutex, so no Record call from the sink is still running when the members
  // are destroyed.
  Captures().Detach(this);
}

std::vector<LogLine> Capture::Lines() const {
  std::lock_guard lock(mutex_);
  // Copied under the lock, so the result stays valid through a later Record or Clear.
  return lines_;
}

std::vector<LogLine> Capture::Lines(Level atLeast) const {
  std::lock_guard lock(mutex_);
  std::vector<LogLine> out;
  for (const LogLine& line : lines_)
    if (line.level >= atLeast) out.push_back(line);
  return out;
}

bool Capture::Contains(Level level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& line) { return line.level == level && line.text == text; });
}

void Capture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

void Capture::Record(Level level, std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text)});
}

}  // namespace engine::log
