/*
 * Passes messages straight to the engine's debug log.
 */
#include "framework/utils/LogExtensions.h"

#include "engine/log/Log.h"

namespace Morvane::Extensions {

void LogExtensions::Log(std::string_view message) {
  engine::log::Debug(message);
}

}  // namespace Morvane::Extensions
