#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A joystick timeline that cannot be read; the message starts with "file:line:".
class TimelineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
