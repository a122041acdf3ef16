#pragma once
#include <functional>

#include "engine/services/AnalyticsEvent.h"
#include "engine/services/IAnalytics.h"

namespace engine {

// Turns the four calls into one event record, stamped with game time, for the sinks below.
class AnalyticsSink : public IAnalytics {
 public:
  using Clock = std::function<double()>;

  explicit AnalyticsSink(Clock clock = {}) : clock_(std::move(clock)) {}

  void CustomEvent(std::string_view name, const AnalyticsParams& params = {}) final;
  void LevelStart(std::string_view name, const AnalyticsParams& params = {}) final;
  void LevelComplete(std::string_view name, const AnalyticsParams& params = {}) final;
  void LevelFail(std::string_view name, const AnalyticsParams& params = {}) final;

  void SetClock(Clock clock) { clock_ = std::move(clock); }

 protected:
  virtual void Write(const AnalyticsEvent& event) = 0;

 private:
  void Emit(AnalyticsKind kind, std::string_view name, const AnalyticsParams& params);
  Clock clock_;
};

}  // namespace engine
