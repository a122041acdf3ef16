#pragma once
#include <filesystem>
#include <string>

#include "engine/services/AnalyticsSink.h"

namespace engine {

// Analytics written to a local JSON Lines file (`analytics.jsonl` in the data directory):
// one object per event, {"t": game seconds, "kind": ..., "name": ..., "params": {...}}.
// Each line goes out in a single append write, so a crash loses nothing already sent and
// never leaves half a line behind. The file is created readable by the user only.
class JsonLinesAnalytics final : public AnalyticsSink {
 public:
  // Throws std::runtime_error naming the path when the file cannot be opened.
  JsonLinesAnalytics(const std::filesystem::path& path, Clock clock);
  ~JsonLinesAnalytics() override;
  JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
  JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Lines that could not be written (disk full, ...); the game goes on regardless.
  int FailedWrites() const { return failedWrites_; }

  // The line written for an event (without the newline); public so its format is testable.
  static std::string FormatLine(const AnalyticsEvent& event);

 protected:
  void Write(const AnalyticsEvent& event) override;

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  int failedWrites_ = 0;
};

}  // namespace engine
