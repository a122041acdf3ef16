#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Named text values attached to an analytics event, in the order the game gives them.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

enum class AnalyticsKind { Custom, LevelStart, LevelComplete, LevelFail };

// Where the game's progress events go. The sink records what it is given; deciding which
// pairs count (empty names and the like) is the game's business.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void CustomEvent(std::string_view name, const AnalyticsParams& params = {}) = 0;
  virtual void LevelStart(std::string_view name, const AnalyticsParams& params = {}) = 0;
  virtual void LevelComplete(std::string_view name, const AnalyticsParams& params = {}) = 0;
  virtual void LevelFail(std::string_view name, const AnalyticsParams& params = {}) = 0;
};

// The word each kind is written as ("custom", "level_start", ...).
const char* AnalyticsKindName(AnalyticsKind kind);

}  // namespace engine
