#pragma once
#include <vector>

#include "engine/services/AnalyticsSink.h"

namespace engine {

// Keeps every event in memory, so game tests can read back exactly what was sent.
class RecordingAnalytics final : public AnalyticsSink {
 public:
  using AnalyticsSink::AnalyticsSink;

  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  void Clear() { events_.clear(); }

 protected:
  void Write(const AnalyticsEvent& event) override { events_.push_back(event); }

 private:
  std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
