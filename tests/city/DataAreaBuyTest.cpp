// The purchase zone's stored record: its exact text, and what reading a stored text accepts.
#include <limits>
#include <string>
#include <variant>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "city/DataAreaBuy.h"

namespace {

using ::testing::HasSubstr;

// Arguments follow the order in which the fields are stored, so a call reads like the record's
// text from left to right.
DataAreaBuy Record(float price, int level, bool bought, float paid) {
  DataAreaBuy r;
  r.Price = price;
  r.LevelPlayer = level;
  r.IsBuy = bought;
  r.LastMoneyAdd = paid;
  return r;
}

// The text is compared whole, so a changed key order, an added space or another number format
// fails here. The default record carries level 1, not 0. Minus zero is written as plain 0 and
// loses its sign, and 1e7 and 1e-6 are written out without an exponent.
TEST(DataAreaBuyRecord, IsStoredAsItsFourFieldsInOrderWithFloatsInTheirShortestForm) {
  const struct {
    DataAreaBuy record;
    const char* text;
  } cases[] = {
      {DataAreaBuy{}, R"({"Price":0,"LevelPlayer":1,"IsBuy":false,"LastMoneyAdd":0})"},
      {Record(100, 1, false, 0), R"({"Price":100,"LevelPlayer":1,"IsBuy":false,"LastMoneyAdd":0})"},
      {Record(99.5f, 12, true, 40.25f),
       R"({"Price":99.5,"LevelPlayer":12,"IsBuy":true,"LastMoneyAdd":40.25})"},
      {Record(0.1f, -3, false, -0.0f), R"({"Price":0.1,"LevelPlayer":-3,"IsBuy":false,"LastMoneyAdd":0})"},
      {Record(1e7f, 1, false, 1e-6f),
       R"({"Price":10000000,"LevelPlayer":1,"IsBuy":false,"LastMoneyAdd":0.000001})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.record.ToJson(), c.text);
}

TEST(DataAreaBuyRecord, ReadsBackExactlyWhatWasStored) {
  // The rows sit at the ends of what the types hold: the largest and the smallest positive float,
  // and both ends of a 32-bit int. The lowest int is spelled as a subtraction because 2147483648
  // does not fit an int literal.
  for (const DataAreaBuy& r :
       {Record(100, 1, false, 0), Record(0.1f, 7, true, 33.3f),
        Record(std::numeric_limits<float>::max(), 2147483647, true, std::numeric_limits<float>::denorm_min()),
        Record(-12.75f, -2147483647 - 1, false, 1e-30f)}) {
    const auto read = DataAreaBuy::FromJson(r.ToJson());
    // The streamed message is evaluated on failure alone. On success `read` holds a record, and
    // std::get<std::string> would throw.
    ASSERT_TRUE(std::holds_alternative<DataAreaBuy>(read))
        << r.ToJson() << ": " << std::get<std::string>(read);
    EXPECT_EQ(std::get<DataAreaBuy>(read), r) << r.ToJson();
  }
}

TEST(DataAreaBuyRecord, ReadsAnyKeyOrderSpacingAndIntegerOrFractionPrices) {
  // An exponent is accepted although ToJson writes none in the rows above: 4e1 is read as 40, and
  // 100.0 as 100.
  const auto read =
      DataAreaBuy::FromJson(R"( { "IsBuy" : true, "LastMoneyAdd": 4e1, "LevelPlayer": 3, "Price": 100.0 } )");
  ASSERT_TRUE(std::holds_alternative<DataAreaBuy>(read));
  EXPECT_EQ(std::get<DataAreaBuy>(read), Record(100, 3, true, 40));
}

// FromJson reports a refusal by returning a string in place of a record. 1e39 is valid JSON but
// exceeds the largest float, about 3.4e38, and the two level rows lie one step outside a 32-bit
// int. The all-spaces text is no JSON either, yet the expected reason is its size, so the length
// has to be checked before parsing.
TEST(DataAreaBuyRecord, RefusesTextsThatAreNotARecordSayingWhy) {
  const struct {
    std::string text;
    const char* why;
  } cases[] = {
      {"", "not JSON"},
      {"{\"Price\":1,", "not JSON"},
      {"[1,2,3]", "not a JSON object"},
      {"null", "not a JSON object"},
      {R"({"Price":1,"LevelPlayer":1,"IsBuy":true})", "\"LastMoneyAdd\" is missing"},
      {R"({"Price":1,"LevelPlayer":1,"IsBuy":true,"LastMoneyAdd":0,"Owner":"me"})",
       "\"Owner\" is not a field"},
      {R"({"Price":1,"Price":2,"LevelPlayer":1,"IsBuy":true,"LastMoneyAdd":0})",
       "\"Price\" appears more than once"},
      {R"({"Price":"1","LevelPlayer":1,"IsBuy":true,"LastMoneyAdd":0})", "\"Price\" is not a number"},
      {R"({"Price":1e39,"LevelPlayer":1,"IsBuy":true,"LastMoneyAdd":0})", "\"Price\" is out of range"},
      {R"({"Price":1,"LevelPlayer":1,"IsBuy":true,"LastMoneyAdd":-1e300})",
       "\"LastMoneyAdd\" is out of range"},
      {R"({"Price":1,"LevelPlayer":1.5,"IsBuy":true,"LastMoneyAdd":0})",
       "\"LevelPlayer\" is not a whole number"},
      {R"({"Price":1,"LevelPlayer":2147483648,"IsBuy":true,"LastMoneyAdd":0})",
       "\"LevelPlayer\" is out of range"},
      {R"({"Price":1,"LevelPlayer":-2147483649,"IsBuy":true,"LastMoneyAdd":0})",
       "\"LevelPlayer\" is out of range"},
      {R"({"Price":1,"LevelPlayer":1,"IsBuy":1,"LastMoneyAdd":0})", "\"IsBuy\" is not true or false"},
      {std::string(DataAreaBuy::MAX_STORED_SIZE + 1, ' '), "more than a record can be"},
  };
  // Matching a part of the message leaves its remaining wording free to change.
  for (const auto& c : cases) {
    const auto read = DataAreaBuy::FromJson(c.text);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
    EXPECT_THAT(std::get<std::string>(read), HasSubstr(c.why)) << c.text;
  }
}

}  // namespace
