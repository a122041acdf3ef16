#pragma once
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace engine::log {

struct LogLine {
  Level level;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LogLine& line);

// For tests: records every line written while it is alive (after level filtering, so it sees
// exactly what a player would), and keeps the console quiet meanwhile.
//   engine::log::Capture capture;
//   LoadContent(...);
//   EXPECT_TRUE(capture.Contains(Level::Error, "Found duplicate id 7"));
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<LogLine> Lines() const;
  // Only the lines at `atLeast` or above, so a test is the same in debug and release builds.
  std::vector<LogLine> Lines(Level atLeast) const;
  // Exact match of the message text at that level.
  bool Contains(Level level, std::string_view text) const;
  void Clear();

  // Called by the capture sink for each line.
  void Record(Level level, std::string_view text);

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace engine::log
