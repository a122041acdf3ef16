/*
 * Plays back a text script of timed stick positions and taps as an input source. Load reads the
 * file within type and size limits, and Parse hands it line by line to one LineParser, which
 * throws TimelineError on bad input and lets through only times that don't go backwards. Playback
 * depends on that order: Sample searches the keys and blends between two of them, and Taps then
 * gives out what is due at the time Sample stored.
 */
#include "engine/input/TimelineInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/input/Joystick.h"
#include "engine/input/TimelineError.h"
#include "engine/log/Quote.h"

namespace engine {
namespace {

// Counting \r as blank lets files with Windows line endings parse.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\f\v");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\f\v");
  return s.substr(first, last - first + 1);
}

// The tokens are views into `s`, so its text must outlive them. Runs of blanks give no empty
// tokens.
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

// Empty when the token is a usable number, else what is wrong with it.
template <class T>
std::string ParseNumber(std::string_view token, T& out) {
  const char* end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data(), end, out);
  // Catches trailing text such as "1.5x", and also tokens that don't start like a number, where
  // from_chars leaves ptr at the beginning.
  if (ptr != end) return "is not a finite number";
  // Both too large and too small (1e-400 is no time a frame can reach) land here.
  if (ec == std::errc::result_out_of_range) return "is out of range";
  // from_chars accepts "inf" and "nan" without an error, hence the extra test.
  if (ec != std::errc() || !std::isfinite(out)) return "is not a finite number";
  return {};
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// Owns an open descriptor and closes it on every way out, including the throws in ReadRegularFile.
// It can't be copied, since two owners would close the same descriptor twice.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The whole file, when it is a regular file of at most `limit` bytes. The type is checked
// before opening, so a FIFO is never opened; the open does not block either, for the case
// where a FIFO takes the file's place in between, and fstat then catches it.
std::string ReadRegularFile(const std::filesystem::path& path, std::size_t limit) {
  const std::string name = engine::log::Escape(path.string());
  // Returns the error instead of throwing it, so each `throw` stays visible where it happens.
  auto fail = [&](const std::string& what) { return TimelineError(name + ": " + what); };
  auto checkType = [&](const struct stat& st) {
    if (!S_ISREG(st.st_mode)) throw fail("not a regular file (" + KindOf(st.st_mode) + ")");
    if (static_cast<std::uintmax_t>(st.st_size) > limit)
      throw fail("larger than the " + std::to_string(limit >> 20) + " MB a timeline file may hold");
  };
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw fail(std::string("cannot open: ") + std::strerror(errno));
  checkType(st);
  const FileHandle fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) throw fail(std::string("cannot open: ") + std::strerror(errno));
  if (::fstat(fd.get(), &st) != 0) throw fail(std::string("cannot read: ") + std::strerror(errno));
  // The path may have come to name another file since the first check; this one looks at the file
  // actually opened.
  checkType(st);
  // The size may change while we read (or be 0 for generated files): stop one byte past the
  // limit either way.
  std::string text;
  char buffer[1 << 16];
  while (text.size() <= limit) {
    // The one byte beyond the limit tells a file of exactly `limit` bytes, which is accepted, from
    // a longer one.
    const std::size_t want = std::min(sizeof buffer, limit + 1 - text.size());
    const ssize_t got = ::read(fd.get(), buffer, want);
    if (got < 0) {
      // A signal interrupted the read before any data arrived, so it is simply tried again.
      if (errno == EINTR) continue;
      throw fail(std::string("cannot read: ") + std::strerror(errno));
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  if (text.size() > limit)
    throw fail("larger than the " + std::to_string(limit >> 20) + " MB a timeline file may hold");
  return text;
}

// Checks and stores one line at a time. One parser must see the whole text in order, because it
// remembers the last time across lines.
class LineParser {
 public:
  explicit LineParser(std::string_view source) : source_(source) {}

  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw TimelineError(engine::log::Escape(source_) + ":" + std::to_string(line) + ": " + what);
  }

  void Add(int lineNumber, std::string_view raw, std::vector<TimelineKey>& keys,
           std::vector<TimelineTap>& taps) {
    // Measured on the raw line, so comments and blanks count towards the limit.
    if (raw.size() > TimelineInput::kMaxLineBytes)
      Fail(lineNumber, "the line is longer than " + std::to_string(TimelineInput::kMaxLineBytes) + " bytes");
    // Without a '#', find returns npos and substr keeps the whole line.
    std::string_view line = raw.substr(0, raw.find('#'));
    line = Trim(line);
    if (line.empty()) return;
    const auto tokens = Tokens(line);
    // "2.5 tap 300 120" is a tap and "2.5 0 -1" a key. "2.5 tap 300" has three tokens, so it is
    // read as a key and fails on x.
    const bool tap = tokens.size() == 4 && tokens[1] == "tap";
    if (tokens.size() != 3 && !tap) {
      Fail(lineNumber, "expected 'time x y' or 'time tap x y', got " + std::to_string(tokens.size()) +
                           " value" + (tokens.size() == 1 ? "" : "s") + " in " + engine::log::Quote(line));
    }
    auto number = [&](const char* what, std::string_view token, auto& out) {
      const std::string problem = ParseNumber(token, out);
      if (!problem.empty()) Fail(lineNumber, what + (" " + engine::log::Quote(token)) + " " + problem);
    };
    using engine::log::Quote;
    double time = 0.0;
    glm::vec2 xy{0.0f};
    number("time", tokens[0], time);
    number("x", tokens[tap ? 2 : 1], xy.x);
    number("y", tokens[tap ? 3 : 2], xy.y);
    if (time < 0.0) Fail(lineNumber, "time " + Quote(tokens[0]) + " is negative");
    // Taps are exempt because their coordinates are pixels.
    if (!tap && (std::abs(xy.x) > 1.0f || std::abs(xy.y) > 1.0f))
      Fail(lineNumber, "x and y must lie within -1..1, got " + Quote(tokens[1]) + " " + Quote(tokens[2]));
    // Keys and taps share one clock, so they must be in order among each other too. Equal times
    // are allowed, and two keys at the same time make the stick jump.
    if (time < lastTime_) Fail(lineNumber, "time " + Quote(tokens[0]) + " comes before the previous key");
    lastTime_ = time;
    if (tap) {
      taps.push_back({time, xy});
    } else {
      keys.push_back({time, xy});
    }
  }

 private:
  std::string_view source_;
  double lastTime_ = 0.0;
};

}  // namespace

// Takes the lists as they are, without sorting; ValueAt and Taps need them in time order.
TimelineInput::TimelineInput(std::vector<TimelineKey> keys, std::vector<TimelineTap> taps)
    : keys_(std::move(keys)), taps_(std::move(taps)) {}

TimelineInput TimelineInput::Parse(std::string_view text, std::string_view sourceName) {
  LineParser parser(sourceName);
  std::vector<TimelineKey> keys;
  std::vector<TimelineTap> taps;
  int lineNumber = 0;
  std::size_t start = 0;
  // With <=, text ending in a newline yields one last empty line, which Add skips. The loop ends
  // because start then moves past the size.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++lineNumber;
    parser.Add(lineNumber, text.substr(start, end - start), keys, taps);
    start = end + 1;
  }
  return TimelineInput(std::move(keys), std::move(taps));
}

TimelineInput TimelineInput::Load(const std::filesystem::path& path) {
  // The temporary name string lives until Parse returns, which is as long as the parser's view of
  // it is used.
  return Parse(ReadRegularFile(path, kMaxFileBytes), path.string());
}

glm::vec2 TimelineInput::ValueAt(double t) const {
  // Finds the first key later than `t`, so among keys with equal times the last one wins.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                     [](double time, const TimelineKey& k) { return time < k.time; });
  // The stick rests before the first key, and also when there are no keys.
  if (next == keys_.begin()) return {0.0f, 0.0f};
  const TimelineKey& a = *(next - 1);
  // After the last key its value is held.
  if (next == keys_.end() || t == a.time) return a.value;
  const TimelineKey& b = *next;
  // b.time is later than t and a.time is not, so the divisor is above 0. Keys at 1 s and 3 s give
  // 0.25 at t = 1.5.
  const float f = static_cast<float>((t - a.time) / (b.time - a.time));
  return a.value + (b.value - a.value) * f;
}

void TimelineInput::Taps(std::vector<glm::vec2>& out) {
  // The index only moves forward here, so a tap is given out once, and a long frame delivers all
  // the taps it passed over.
  for (; nextTap_ < taps_.size() && taps_[nextTap_].time <= sampledAt_; ++nextTap_)
    out.push_back(taps_[nextTap_].at);
}

JoystickSample TimelineInput::Sample(double gameTime) {
  sampledAt_ = gameTime;
  // x and y are limited one by one, so a key of 1 1 has length 1.41 and comes out as about 0.707
  // each.
  const glm::vec2 v = Joystick::Clamp(ValueAt(gameTime));
  // The file has no pressed state; any direction other than zero counts as pressed.
  return {v, v.x != 0.0f || v.y != 0.0f};
}

}  // namespace engine
