#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

// Writes the joystick of every frame where it changed (`--record FILE`), in the format
// TimelineInput reads. Before each change it also writes the last frame of the value being
// left, so that replaying with linear movement between keys gives every recorded frame
// its exact value back. Numbers are written with full precision for the same reason.
class TimelineRecorder {
 public:
  // Throws TimelineError naming the path when the file cannot be created.
  explicit TimelineRecorder(const std::filesystem::path& path);

  void Record(double gameTime, glm::vec2 value);
  const std::filesystem::path& Path() const { return path_; }

  // `time x y` with the shortest text that reads back as exactly the same numbers.
  static std::string FormatKey(double time, glm::vec2 value);

 private:
  void Write(double time, glm::vec2 value);

  std::filesystem::path path_;
  std::ofstream out_;
  bool started_ = false;
  double lastWrittenTime_ = 0.0;
  double previousTime_ = 0.0;
  glm::vec2 previousValue_{0.0f};
};

}  // namespace engine
