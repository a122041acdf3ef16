#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputSource.h"

namespace engine {

struct TimelineKey {
  double time = 0.0;  // game seconds
  glm::vec2 value{0.0f};
};

struct TimelineTap {
  double time = 0.0;   // game seconds of the frame it falls in
  glm::vec2 at{0.0f};  // screen pixels, origin bottom-left, y up
};

// A joystick played from a text file (`--input FILE`). Each line is `time x y`: game
// seconds, then the stick's horizontal and vertical value in -1..1; or `time tap x y`: a tap
// on the screen at pixel (x, y), origin bottom-left, in the frame of that time. `#` starts a
// comment; blank lines are skipped; times never go backwards. Between two keys the value
// moves linearly; after the last key it holds; before the first the stick is at rest. Two
// keys at the same time make a jump.
class TimelineInput final : public InputSource {
 public:
  // A timeline is a few lines per second of play; anything near these sizes is not one, and
  // refusing it early keeps a wrong --input from eating memory.
  static constexpr std::size_t kMaxFileBytes = 16u << 20;
  static constexpr std::size_t kMaxLineBytes = 1024;
  explicit TimelineInput(std::vector<TimelineKey> keys, std::vector<TimelineTap> taps = {});

  // Throw TimelineError naming the file and line of the first problem. Load reads only
  // regular files (never a FIFO, device or folder, and without blocking on one) of at most
  // kMaxFileBytes.
  static TimelineInput Load(const std::filesystem::path& path);
  static TimelineInput Parse(std::string_view text, std::string_view sourceName);

  JoystickSample Sample(double gameTime) override;
  // Each tap whose time the last sample has reached, once.
  void Taps(std::vector<glm::vec2>& out) override;
  glm::vec2 ValueAt(double gameTime) const;

  const std::vector<TimelineKey>& Keys() const { return keys_; }
  const std::vector<TimelineTap>& TapList() const { return taps_; }
  double EndTime() const { return keys_.empty() ? 0.0 : keys_.back().time; }

 private:
  std::vector<TimelineKey> keys_;
  std::vector<TimelineTap> taps_;
  std::size_t nextTap_ = 0;
  double sampledAt_ = -1.0;
};

}  // namespace engine
