#pragma once
#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/OutputFile.h"

namespace engine {

// Writes the joystick of every frame where it changed (`--record FILE`), and every tap on the
// screen, in the format TimelineInput reads. Before each change it also writes the last frame of the value
// being left, so that replaying with linear movement between keys gives every recorded frame its exact value
// back. Numbers are written with full precision for the same reason.
class TimelineRecorder {
 public:
  // Each line goes to the file as it is recorded: a recording of a session that crashed is
  // the one worth having. Throws OutputFileError naming the path when the file cannot be
  // created or a line cannot be written.
  explicit TimelineRecorder(const std::filesystem::path& path);

  void Record(double gameTime, glm::vec2 value);
  // A tap at `at` (pixels, origin bottom-left) in the frame of `gameTime`, recorded after
  // that frame's stick.
  void RecordTap(double gameTime, glm::vec2 at);
  // Ends the recording; throws OutputFileError when the file system reports a lost write.
  void Close() { out_.Close(); }
  const std::filesystem::path& Path() const { return out_.Path(); }

  // `time x y` with the shortest text that reads back as exactly the same numbers.
  static std::string FormatKey(double time, glm::vec2 value);
  // `time tap x y`, likewise.
  static std::string FormatTap(double time, glm::vec2 at);

 private:
  void Write(double time, glm::vec2 value);

  OutputFile out_;
  bool started_ = false;
  double lastWrittenTime_ = 0.0;
  double previousTime_ = 0.0;
  glm::vec2 previousValue_{0.0f};
};

}  // namespace engine
