/*
 * Checks ContentJson with nlohmann::json as the reference. Accepted texts go through both parsers,
 * and SameTree walks the two results side by side, returning the first difference with its path.
 * Refused texts must throw a ContentError whose message starts with the file label and the
 * expected fault. The last test repeats the comparison on the .json files below the assets folder,
 * so real content is covered as well as the hand-picked texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentJson.h"

namespace assets_test {
namespace {

using engine::ContentJson;
using nlohmann::json;

// Equal as the library compares, and every value of the same kind too: 5 read as unsigned
// and 5 read as signed compare equal, but a field reader tells them apart.
template <class Json>
::testing::AssertionResult SameTree(const Json& a, const Json& b, const std::string& at = "") {
  // Comes first because the branches below look only at the kind of `a`; once the kinds match, `b`
  // can be read the same way.
  if (a.type() != b.type())
    return ::testing::AssertionFailure() << at << ": " << a.type_name() << " " << a.dump() << " against "
                                         << b.type_name() << " " << b.dump();
  if (a.is_object()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": member counts differ";
    // Only `ib` is tested against its end, which is sound because the sizes were found equal
    // above. Walking both in step also compares member order: for ordered_json that is the written
    // order, for plain json the sorted one.
    auto ia = a.begin();
    for (auto ib = b.begin(); ib != b.end(); ++ia, ++ib) {
      if (ia.key() != ib.key()) return ::testing::AssertionFailure() << at << ": key " << ia.key();
      if (auto r = SameTree(*ia, *ib, at + "/" + ia.key()); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": lengths differ";
    for (std::size_t i = 0; i < a.size(); ++i)
      if (auto r = SameTree(a[i], b[i], at + "/" + std::to_string(i)); !r) return r;
    return ::testing::AssertionSuccess();
  }
  // -0.0 == 0.0 holds in C++, so the comparison below would let a lost minus sign through. Both
  // values are floats here, as the kinds already match.
  if (a.is_number_float() && std::signbit(a.template get<double>()) != std::signbit(b.template get<double>()))
    return ::testing::AssertionFailure() << at << ": signs of zero differ";
  if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " against " << b.dump();
  return ::testing::AssertionSuccess();
}

// Texts the library reads: the content reader must give the very same values, of the same
// kinds, for the plain ones it reads itself and for the rare ones it leaves to the library.
TEST(ContentJson, ReadsEveryValueAsTheLibraryDoes) {
  // The numbers sit on the edges of the integer kinds: 18446744073709551615 is the largest 64-bit
  // unsigned value, so one more turns into a float, and so does one below -9223372036854775808.
  // 1e-400 is too small for a double and reads as zero, not as an error. The 250 nested arrays
  // stay just under the 256 levels that the refusal test below names as the limit.
  const std::vector<std::string> texts = {
      R"({"b": [true, false, null], "e": {}, "a": [], "s": "", "k": {"": 1}})",
      "[0, -0, 7, -7, 18446744073709551615, 18446744073709551616, -9223372036854775808, "
      "-9223372036854775809, 99999999999999999999999]",
      "[0.0, -0.0, 1.5, -2.25, 0.1, 1e2, 1E+2, 1e-2, 2.5E-3, 1.7976931348623157e308, 5e-324, 1e-400, "
      "123456789012345678901234567890.5, 0.30000000000000004]",
      R"(["tab\there", "q\"uote", "back\\slash", "sl\/ash", "\b\f\n\r", "\u0041\u00e9\u20ac", "\ud83d\ude00"])",
      "[\"Caf\xC3\xA9\", \"\xE2\x82\xAC\", \"\xF0\x9F\x98\x80\"]",
      " \t\r\n{ \"deep\" : [ [ [ { \"x\" : [ 1 , 2 ] } ] ] ] } \n",
      std::string(150, '[') + std::string(150, ']'),
      std::string(250, '[') + "1" + std::string(250, ']'),
      "\xEF\xBB\xBF{\"bom\": 1}",
      "\"a lone string\"",
      "-12.5e1",
  };
  for (const std::string& text : texts) {
    // Cut short because the nested texts run to 501 characters, which would bury the failure
    // message.
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_TRUE(SameTree(ContentJson::Parse(text, "t.json"), json::parse(text)));
    // The ordered reading is compared with ordered_json, so a member put in the wrong place fails
    // on its key even if the values are right.
    EXPECT_TRUE(SameTree(ContentJson::ParseOrdered(text, "t.json"), nlohmann::ordered_json::parse(text)));
  }
}

// The column in a message is where parsing stopped, counted from 1. In `{"a": 1,}` the closing
// brace is the ninth character, hence column 9; in `[1, 2` the text ends after five characters,
// hence column 6. The repeated key and the 300 nested arrays are well-formed JSON, refused by
// ContentJson's own rules.
TEST(ContentJson, RefusesWhatTheLibraryRefusesAndWhatContentMayNotHold) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"{\"a\": 1,}", "t.json: JSON syntax error: parse error at line 1, column 9"},
      {"[1, 2", "t.json: JSON syntax error: parse error at line 1, column 6"},
      {"[01]", "t.json: JSON syntax error: parse error at line 1, column 3"},
      {"[1.]", "t.json: JSON syntax error: parse error at line 1, column 4"},
      {"[.5]", "t.json: JSON syntax error: parse error at line 1, column 2"},
      {"[+1]", "t.json: JSON syntax error: parse error at line 1, column 2"},
      {"[tru]", "t.json: JSON syntax error: parse error at line 1, column 5"},
      {"[\"a\tb\"]", "t.json: JSON syntax error: parse error at line 1, column 4"},
      {"[\"\\x\"]", "t.json: JSON syntax error: parse error at line 1, column 4"},
      {"[\"\xC3\"]", "t.json: JSON syntax error: parse error at line 1, column 4"},
      {"{} {}", "t.json: JSON syntax error: parse error at line 1, column 4"},
      {"", "t.json: JSON syntax error: parse error at line 1, column 1"},
      {"[1e999]", "t.json: JSON syntax error: number overflow parsing '1e999'"},
      {R"({"a": 1, "b": {"c": 2, "c": 3}})", "t.json: duplicate key \"c\""},
      {std::string(300, '[') + std::string(300, ']'), "t.json: nested deeper than 256 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    try {
      ContentJson::Parse(c.text, "t.json");
      // Reached only if Parse returned. The failure is not fatal, so the remaining cases still
      // run; an exception of another type would leave the loop and fail the whole test.
      ADD_FAILURE() << "read without complaint";
    } catch (const engine::ContentError& e) {
      // Compares only as many characters as the case gives, so the wording that follows the
      // position in the message is left open.
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
    }
  }
}

TEST(ContentJson, ReadsEveryShippedFileAsTheLibraryDoes) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(PATROL_SOURCE_DIR) / "assets";
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    // Relative to the assets folder and with forward slashes, so that a failure names the file the
    // same way on all platforms.
    const std::string label = fs::relative(e.path(), root).generic_string();
    const std::string text = ContentJson::ReadFile(e.path(), label);
    EXPECT_TRUE(SameTree(ContentJson::Parse(text, label), json::parse(text))) << label;
    ++files;
  }
  // Without this, a folder holding no .json files would pass with nothing compared.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace assets_test
