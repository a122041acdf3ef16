/*
 * Turns a purchase zone's record into one line of JSON and back. FromJson goes from the whole to
 * the parts: length, syntax, repeated, unknown and missing keys, then the type and range of each
 * value. The first failure is returned as a message, so a caller gets a full record or a reason,
 * never a half-filled one.
 */
#include "city/DataAreaBuy.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

// Both key checks in FromJson use this list, so a new field has to be added here, in ToJson and
// among the reads in FromJson.
constexpr std::array<std::string_view, 4> kKeys{"Price", "LevelPlayer", "IsBuy", "LastMoneyAdd"};

// A JSON number as a finite float, or why it is not one.
std::variant<float, std::string> FloatOf(const nlohmann::json& value, std::string_view key) {
  if (!value.is_number()) return fmt::format("\"{}\" is not a number", key);
  const double number = value.get<double>();
  // Checked as a double before narrowing: 1e39 is finite as a double but beyond the largest float,
  // about 3.4e38.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
    return fmt::format("\"{}\" is out of range", key);
  return static_cast<float>(number);
}

}  // namespace

std::string DataAreaBuy::NumberText(float value) {
  // Adding zero turns -0 into 0; nobody wants to read a price of "-0".
  value += 0.0f;
  // Fixed form can run long: the largest float has 39 digits before the point, which still fits.
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return fmt::format("{}", value);
  return std::string(buffer, end);
}

std::string DataAreaBuy::ToJson() const {
  return fmt::format(R"({{"Price":{},"LevelPlayer":{},"IsBuy":{},"LastMoneyAdd":{}}})", NumberText(Price),
                     LevelPlayer, IsBuy ? "true" : "false", NumberText(LastMoneyAdd));
}

std::variant<DataAreaBuy, std::string> DataAreaBuy::FromJson(std::string_view text) {
  if (text.size() > MAX_STORED_SIZE)
    return fmt::format("it is {} characters long, more than a record can be", text.size());
  // The same key twice would leave it to the parser which one counts; a record has each once.
  std::set<std::string> seen;
  std::string duplicate;
  const nlohmann::json::parser_callback_t watch = [&](int depth, nlohmann::json::parse_event_t event,
                                                      nlohmann::json& parsed) {
    // Depth 1 means the keys of the outermost object. Repeats must be caught during parsing, since
    // the finished document holds each key once.
    if (event == nlohmann::json::parse_event_t::key && depth == 1 &&
        !seen.insert(parsed.get<std::string>()).second)
      duplicate = parsed.get<std::string>();
    // Returning false here would drop the element from the document.
    return true;
  };
  // The last argument turns exceptions off, so broken text comes back as a discarded value.
  const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), watch, false);
  if (doc.is_discarded()) return std::string("it is not JSON");
  if (!doc.is_object()) return std::string("it is not a JSON object");
  if (!duplicate.empty()) return fmt::format("\"{}\" appears more than once", duplicate);
  for (const auto& [key, value] : doc.items())
    if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
      return fmt::format("\"{}\" is not a field", key);
  for (std::string_view key : kKeys)
    if (!doc.contains(key)) return fmt::format("\"{}\" is missing", key);

  DataAreaBuy record;
  auto price = FloatOf(doc.at("Price"), "Price");
  if (auto* why = std::get_if<std::string>(&price)) return *why;
  record.Price = std::get<float>(price);
  auto paid = FloatOf(doc.at("LastMoneyAdd"), "LastMoneyAdd");
  if (auto* why = std::get_if<std::string>(&paid)) return *why;
  record.LastMoneyAdd = std::get<float>(paid);

  const nlohmann::json& level = doc.at("LevelPlayer");
  // The parser keeps non-negative whole numbers as unsigned, so they are compared unsigned:
  // 18446744073709551615 read as signed would become -1 and pass. A number written as 3.0 is a
  // float and is refused.
  if (level.is_number_integer() && level.is_number_unsigned()) {
    if (level.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      return std::string("\"LevelPlayer\" is out of range");
  } else if (level.is_number_integer()) {
    const std::int64_t n = level.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
      return std::string("\"LevelPlayer\" is out of range");
  } else {
    return std::string("\"LevelPlayer\" is not a whole number");
  }
  record.LevelPlayer = static_cast<std::int32_t>(level.get<std::int64_t>());

  const nlohmann::json& bought = doc.at("IsBuy");
  if (!bought.is_boolean()) return std::string("\"IsBuy\" is not true or false");
  record.IsBuy = bought.get<bool>();
  return record;
}
