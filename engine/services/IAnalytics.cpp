/*
 * Maps each event kind to its fixed lowercase word.
 */
#include "engine/services/IAnalytics.h"

namespace engine {

const char* AnalyticsKindName(AnalyticsKind kind) {
  switch (kind) {
    case AnalyticsKind::Custom:
      return "custom";
    case AnalyticsKind::LevelStart:
      return "level_start";
    case AnalyticsKind::LevelComplete:
      return "level_complete";
    case AnalyticsKind::LevelFail:
      return "level_fail";
  }
  // Reached only when the value matches none of the enumerators.
  return "custom";
}

}  // namespace engine
