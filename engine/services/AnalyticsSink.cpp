/*
 * Each public call only picks a kind and forwards to Emit, which builds the event and hands it to
 * the subclass's Write.
 */
#include "engine/services/AnalyticsSink.h"

namespace engine {

void AnalyticsSink::CustomEvent(std::string_view name, const AnalyticsParams& params) {
  Emit(AnalyticsKind::Custom, name, params);
}
void AnalyticsSink::LevelStart(std::string_view name, const AnalyticsParams& params) {
  Emit(AnalyticsKind::LevelStart, name, params);
}
void AnalyticsSink::LevelComplete(std::string_view name, const AnalyticsParams& params) {
  Emit(AnalyticsKind::LevelComplete, name, params);
}
void AnalyticsSink::LevelFail(std::string_view name, const AnalyticsParams& params) {
  Emit(AnalyticsKind::LevelFail, name, params);
}

void AnalyticsSink::Emit(AnalyticsKind kind, std::string_view name, const AnalyticsParams& params) {
  AnalyticsEvent e;
  // Calling an empty std::function throws std::bad_function_call, so a sink without a clock stamps
  // 0.0 instead.
  e.time = clock_ ? clock_() : 0.0;
  e.kind = kind;
  e.name = std::string(name);
  e.params = params;
  Write(e);
}

}  // namespace engine
