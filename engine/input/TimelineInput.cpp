#include "engine/input/TimelineInput.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/input/Joystick.h"
#include "engine/input/TimelineError.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\f\v");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\f\v");
  return s.substr(first, last - first + 1);
}

std::vector<std::string_view> Tokens(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    i = s.find_first_not_of(" \t\r\f\v", i);
    if (i == std::string_view::npos) break;
    std::size_t end = s.find_first_of(" \t\r\f\v", i);
    if (end == std::string_view::npos) end = s.size();
    out.push_back(s.substr(i, end - i));
    i = end;
  }
  return out;
}

template <class T>
bool ParseNumber(std::string_view token, T& out) {
  const char* end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

class LineParser {
 public:
  explicit LineParser(std::string_view source) : source_(source) {}

  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw TimelineError(std::string(source_) + ":" + std::to_string(line) + ": " + what);
  }

  void Add(int lineNumber, std::string_view raw, std::vector<TimelineKey>& keys) const {
    std::string_view line = raw.substr(0, raw.find('#'));
    line = Trim(line);
    if (line.empty()) return;
    const auto tokens = Tokens(line);
    if (tokens.size() != 3) {
      Fail(lineNumber, "expected 'time x y', got " + std::to_string(tokens.size()) + " value" +
                           (tokens.size() == 1 ? "" : "s") + " in '" + std::string(line) + "'");
    }
    TimelineKey key;
    if (!ParseNumber(tokens[0], key.time))
      Fail(lineNumber, "time '" + std::string(tokens[0]) + "' is not a finite number");
    if (!ParseNumber(tokens[1], key.value.x))
      Fail(lineNumber, "x '" + std::string(tokens[1]) + "' is not a finite number");
    if (!ParseNumber(tokens[2], key.value.y))
      Fail(lineNumber, "y '" + std::string(tokens[2]) + "' is not a finite number");
    if (key.time < 0.0) Fail(lineNumber, "time " + std::string(tokens[0]) + " is negative");
    if (std::abs(key.value.x) > 1.0f || std::abs(key.value.y) > 1.0f)
      Fail(lineNumber,
           "x and y must lie within -1..1, got " + std::string(tokens[1]) + " " + std::string(tokens[2]));
    if (!keys.empty() && key.time < keys.back().time)
      Fail(lineNumber, "time " + std::string(tokens[0]) + " comes before the previous key");
    keys.push_back(key);
  }

 private:
  std::string_view source_;
};

}  // namespace

TimelineInput::TimelineInput(std::vector<TimelineKey> keys) : keys_(std::move(keys)) {}

TimelineInput TimelineInput::Parse(std::string_view text, std::string_view sourceName) {
  const LineParser parser(sourceName);
  std::vector<TimelineKey> keys;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++lineNumber;
    parser.Add(lineNumber, text.substr(start, end - start), keys);
    start = end + 1;
  }
  return TimelineInput(std::move(keys));
}

TimelineInput TimelineInput::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TimelineError(path.string() + ": cannot open: " + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path.string());
}

glm::vec2 TimelineInput::ValueAt(double t) const {
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                     [](double time, const TimelineKey& k) { return time < k.time; });
  if (next == keys_.begin()) return {0.0f, 0.0f};
  const TimelineKey& a = *(next - 1);
  if (next == keys_.end() || t == a.time) return a.value;
  const TimelineKey& b = *next;
  const float f = static_cast<float>((t - a.time) / (b.time - a.time));
  return a.value + (b.value - a.value) * f;
}

JoystickSample TimelineInput::Sample(double gameTime) {
  const glm::vec2 v = Joystick::Clamp(ValueAt(gameTime));
  return {v, v.x != 0.0f || v.y != 0.0f};
}

}  // namespace engine
