#pragma once
#include <string_view>

namespace Morvane::Extensions {

// Our own diagnostics: the engine's debug log, so release builds stay quiet unless --verbose.
class LogExtensions {
 public:
  static void Log(std::string_view message);
};

}  // namespace Morvane::Extensions
