#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Reflect.h"

// What a purchase zone remembers between days: its price, the officer level it waits for,
// whether it is bought, and what has been paid into it. The designer's copy in the level
// is the default; once stored, the stored copy wins.
struct DataAreaBuy {
  float Price = 0.0f;
  std::int32_t LevelPlayer = 1;
  bool IsBuy = false;
  float LastMoneyAdd = 0.0f;

  ENGINE_RECORD_FIELDS(Price, LevelPlayer, IsBuy, LastMoneyAdd)

  // A stored record is a few dozen characters; anything much longer was never written by us.
  static constexpr std::size_t MAX_STORED_SIZE = 1024;

  // The stored form, keys in field order, no spaces:
  // {"Price":100,"LevelPlayer":1,"IsBuy":false,"LastMoneyAdd":0}
  std::string ToJson() const;
  // The record in a stored text, or why the text is not one: it must be a JSON object with
  // exactly the four keys, each once, numbers that fit their fields and a true/false flag.
  static std::variant<DataAreaBuy, std::string> FromJson(std::string_view text);

  // A float the shortest way that reads back the same, without exponent or trailing zeros:
  // 150, 99.5, 0.1.
  static std::string NumberText(float value);

  friend bool operator==(const DataAreaBuy&, const DataAreaBuy&) = default;
};
