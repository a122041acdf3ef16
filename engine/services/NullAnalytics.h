#pragma once
#include "engine/services/AnalyticsSink.h"

namespace engine {

// Analytics switched off (`--no-analytics`, tests that do not care): events are dropped.
class NullAnalytics final : public AnalyticsSink {
 public:
  int DroppedCount() const { return dropped_; }

 protected:
  void Write(const AnalyticsEvent&) override { ++dropped_; }

 private:
  int dropped_ = 0;
};

}  // namespace engine
