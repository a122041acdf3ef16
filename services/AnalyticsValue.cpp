#include "services/AnalyticsValue.h"

#include <fmt/format.h>

// The shortest text that reads back as the same number, without a trailing ".0".
AnalyticsValue::AnalyticsValue(float number) : text_(fmt::format("{}", number)) {}
AnalyticsValue::AnalyticsValue(double number) : text_(fmt::format("{}", number)) {}

const std::string& AnalyticsValue::Text() const {
  static const std::string kEmpty;
  return text_ ? *text_ : kEmpty;
}
