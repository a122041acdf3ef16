#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Bad content: the message names the file (relative to the content root), the object path
// inside it, the component and the field, so a designer can go straight to the line.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
