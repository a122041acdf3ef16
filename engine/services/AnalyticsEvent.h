#pragma once
#include <string>

#include "engine/services/IAnalytics.h"

namespace engine {

// One event as a sink received it; `time` is game seconds when the sink has a clock.
struct AnalyticsEvent {
  double time = 0.0;
  AnalyticsKind kind = AnalyticsKind::Custom;
  std::string name;
  AnalyticsParams params;
};

}  // namespace engine
