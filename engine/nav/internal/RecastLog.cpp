/*
 * Passes bake messages to the log one level down: errors as warnings, warnings as debug lines,
 * progress dropped.
 */
#include "engine/nav/internal/RecastLog.h"

#include <string_view>

#include "engine/log/Log.h"

namespace engine::nav {

void RecastLog::doLog(const rcLogCategory category, const char* msg, const int len) {
  // A negative len would convert to a huge size_t.
  const std::string_view text(msg, static_cast<std::size_t>(len > 0 ? len : 0));
  if (category == RC_LOG_ERROR)
    log::Warn("navmesh bake: {}", text);
  else if (category == RC_LOG_WARNING)
    log::Debug("navmesh bake: {}", text);
}

}  // namespace engine::nav
