#include "framework/utils/ConvertNumber.h"

#include <charconv>
#include <system_error>

std::string ConvertNumber::ConvertNumberToK(std::int32_t number) {
  if (number < 1000) return std::to_string(number);
  const float thousands = static_cast<float>(number) / 1000.0f;
  // General format, 7 significant digits, "." whatever the locale says.
  char buffer[32];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, thousands, std::chars_format::general, 7);
  std::string text = error == std::errc() ? std::string(buffer, end) : std::to_string(thousands);
  // One digit behind the point is enough on a price tag; the rest is cut, not rounded.
  const auto point = text.find('.');
  if (point != std::string::npos && point + 2 < text.size()) text.resize(point + 2);
  return text + "K";
}
