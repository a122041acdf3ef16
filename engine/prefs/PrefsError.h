#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// The preferences file could not be opened, created or written. The message names the file,
// so a player who hits it knows what to move aside.
class PrefsError : public std::runtime_error {
 public:
  explicit PrefsError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
