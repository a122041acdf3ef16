// Feeds arbitrary bytes to the joystick timeline parser (what --input reads), from memory. A
// refusal must be a TimelineError naming the source and a line that exists; a timeline that
// parses must hold what the format promises (times in order, values within -1..1), written
// back key by key the way the recorder writes it must parse to exactly the same keys, and
// playing it at any time must give a finite stick value within the stick's range.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/TimelineError.h"
#include "engine/input/TimelineInput.h"
#include "engine/input/TimelineRecorder.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_timeline_input: %s\n", what);
  std::abort();
}

constexpr std::string_view kSource = "fuzz.txt";

void CheckError(const engine::TimelineError& error, std::string_view text) {
  const std::string_view message = error.what();
  if (message.substr(0, kSource.size() + 1) != std::string(kSource) + ":")
    Fail("a refusal does not start with the source name");
  const std::string_view rest = message.substr(kSource.size() + 1);
  const std::size_t digits = rest.find_first_not_of("0123456789");
  if (digits == 0 || digits == std::string_view::npos || rest.substr(digits, 2) != ": ")
    Fail("a refusal does not name a line as 'source:line: '");
  const long line = std::strtol(std::string(rest.substr(0, digits)).c_str(), nullptr, 10);
  const long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (line < 1 || line > lines) Fail("a refusal names a line the text does not have");
}

void CheckSample(const engine::TimelineInput& timeline, double t) {
  const glm::vec2 v = timeline.ValueAt(t);
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) Fail("the stick value is not finite");
  if (std::abs(v.x) > 1.0f || std::abs(v.y) > 1.0f) Fail("the stick value leaves -1..1");
}

void CheckTimeline(const engine::TimelineInput& timeline) {
  const std::vector<engine::TimelineKey>& keys = timeline.Keys();
  std::string written;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const engine::TimelineKey& k = keys[i];
    if (!std::isfinite(k.time) || k.time < 0.0) Fail("a key time is negative or not finite");
    if (i > 0 && k.time < keys[i - 1].time) Fail("key times go backwards");
    if (!(std::abs(k.value.x) <= 1.0f && std::abs(k.value.y) <= 1.0f)) Fail("a key value leaves -1..1");
    written += engine::TimelineRecorder::FormatKey(k.time, k.value) + "\n";
  }
  if (timeline.EndTime() != (keys.empty() ? 0.0 : keys.back().time))
    Fail("the end time is not the last key's");

  try {
    const engine::TimelineInput again = engine::TimelineInput::Parse(written, kSource);
    if (again.Keys().size() != keys.size()) Fail("the written timeline has another number of keys");
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const engine::TimelineKey& a = keys[i];
      const engine::TimelineKey& b = again.Keys()[i];
      if (a.time != b.time || a.value != b.value) Fail("a written key reads back as another value");
    }
  } catch (const engine::TimelineError&) {
    Fail("the timeline as the recorder writes it is refused");
  }

  CheckSample(timeline, 0.0);
  if (keys.empty()) return;
  CheckSample(timeline, keys.front().time / 2);
  CheckSample(timeline, keys.back().time * 2 + 1);
  // Never more than a few hundred samples, however long the timeline.
  const std::size_t step = std::max<std::size_t>(1, keys.size() / 256);
  for (std::size_t i = 0; i < keys.size(); i += step) {
    CheckSample(timeline, keys[i].time);
    if (i + 1 < keys.size()) CheckSample(timeline, keys[i].time + (keys[i + 1].time - keys[i].time) / 2);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    CheckTimeline(engine::TimelineInput::Parse(text, kSource));
  } catch (const engine::TimelineError& error) {
    CheckError(error, text);
  }
  return 0;
}
