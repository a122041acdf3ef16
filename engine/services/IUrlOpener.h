#pragma once
#include <string_view>

namespace engine {

// Opens a web address in the player's browser. False when the address was refused or the
// browser could not be started.
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  virtual bool Open(std::string_view url) = 0;
};

}  // namespace engine
