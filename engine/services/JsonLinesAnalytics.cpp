#include "engine/services/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& path, Clock clock)
    : AnalyticsSink(std::move(clock)), path_(path) {
  // O_NOFOLLOW: the data directory is ours; a planted link must not redirect our writes.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    throw std::runtime_error("cannot open analytics file " + path.string() + ": " + std::strerror(errno));
  }
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
  if (fd_ >= 0) ::close(fd_);
}

std::string JsonLinesAnalytics::FormatLine(const AnalyticsEvent& event) {
  // Ordered, so the parameters read in the order the game sent them.
  nlohmann::ordered_json line;
  line["t"] = event.time;
  line["kind"] = AnalyticsKindName(event.kind);
  line["name"] = event.name;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : event.params) params[key] = value;
  line["params"] = std::move(params);
  // Text from the game is not guaranteed UTF-8; a bad byte must not cost the event.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesAnalytics::Write(const AnalyticsEvent& event) {
  const std::string text = FormatLine(event) + "\n";
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (failedWrites_++ == 0) {
        log::Warn("analytics: cannot write to {}: {}", path_.string(), std::strerror(errno));
      }
      return;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

}  // namespace engine
