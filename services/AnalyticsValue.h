#pragma once
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

// One value of an analytics parameter, sent as text: a number 1 goes out as "1", 2.5 as
// "2.5". A default-made value is absent, and a pair with an absent value is not sent.
class AnalyticsValue {
 public:
  AnalyticsValue() = default;
  AnalyticsValue(std::string_view text) : text_(std::string(text)) {}
  AnalyticsValue(const char* text) : text_(std::string(text ? text : "")) {}
  AnalyticsValue(const std::string& text) : text_(text) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) AnalyticsValue(T number) : text_(std::to_string(number)) {}
  AnalyticsValue(float number);
  AnalyticsValue(double number);
  // A switch has no agreed text form; say which words you mean.
  AnalyticsValue(bool) = delete;

  bool HasValue() const { return text_.has_value(); }
  // The text sent and printed; empty when absent.
  const std::string& Text() const;

 private:
  std::optional<std::string> text_;
};
