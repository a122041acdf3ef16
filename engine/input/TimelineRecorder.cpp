/*
 * Turns one stick value per frame into a short list of keys, and writes taps as they come. Record
 * compares each frame with the one before it and touches the file only when the value changes.
 * Lines go out in call order, so callers must pass times that never go backwards.
 */
#include "engine/input/TimelineRecorder.h"

#include <charconv>

namespace engine {
namespace {

template <class T>
void Append(std::string& out, T value) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, ec == std::errc() ? end : buf);
}

}  // namespace

TimelineRecorder::TimelineRecorder(const std::filesystem::path& path) : out_(path, "the recording") {
  out_.Write("# joystick timeline: game seconds, x, y; a tap: game seconds, tap, screen x, y\n");
}

std::string TimelineRecorder::FormatKey(double time, glm::vec2 value) {
  std::string line;
  Append(line, time);
  line += ' ';
  Append(line, value.x);
  line += ' ';
  Append(line, value.y);
  return line;
}

std::string TimelineRecorder::FormatTap(double time, glm::vec2 at) {
  std::string line;
  Append(line, time);
  line += " tap ";
  Append(line, at.x);
  line += ' ';
  Append(line, at.y);
  return line;
}

void TimelineRecorder::RecordTap(double gameTime, glm::vec2 at) {
  out_.Write(FormatTap(gameTime, at) + '\n');
}

void TimelineRecorder::Write(double time, glm::vec2 value) {
  out_.Write(FormatKey(time, value) + '\n');
  lastWrittenTime_ = time;
}

void TimelineRecorder::Record(double gameTime, glm::vec2 value) {
  if (!started_) {
    started_ = true;
    Write(gameTime, value);
  } else if (value != previousValue_) {
    // Pins the end of the flat stretch. With 0 at 1.0, 1.1 and 1.2 and then 1 at 1.3, the keys are
    // 1.0, 1.2 and 1.3; without the middle one, replay would ramp from 1.0. Skipped when the
    // previous frame is already a key.
    if (previousTime_ != lastWrittenTime_) Write(previousTime_, previousValue_);
    Write(gameTime, value);
  }
  previousTime_ = gameTime;
  previousValue_ = value;
}

}  // namespace engine
