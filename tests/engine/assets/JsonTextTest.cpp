/*
 * Runs JSON texts through JsonText::Canonical and compares the layout character for character. The
 * table in Layouts feeds one parameterised test, which also lays out the result a second time to
 * see that nothing moves. A larger generated tree then checks the line width and that the values
 * survive, and the last test covers input that is refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/JsonText.h"

namespace assets_test {
namespace {

using engine::JsonText;

// One layout case. `name` becomes part of the test's name, so it must be unique in the table and
// made of letters, digits and underscores only.
struct Layout {
  const char* name;
  std::string text;
  std::string canonical;
};
// GoogleTest finds this by argument type and uses it to print the parameter; the name alone keeps
// long texts out of the test output.
void PrintTo(const Layout& c, std::ostream* os) {
  *os << c.name;
}

// A line of exactly `width` columns: `{"k": "xxx…"}`.
std::string OneLineOf(std::size_t width) {
  // The 9 is the fixed part of the line: seven characters up to the opening quote of the value and
  // two after it. A width below 9 would wrap round, as the type is unsigned.
  return R"({"k": ")" + std::string(width - 9, 'x') + R"("})";
}

const std::vector<Layout>& Layouts() {
  // In the last case, with a width of 110, the inner object takes 100 columns. Two for the indent,
  // nine for the key with its colon and space, and one for the comma bring the line to 112, so the
  // object opens. In the two full-width cases the line break at the end is not counted.
  static const std::vector<Layout> cases = {
      {"ShortValuesStayOnOneLine", R"({ "a":1,"b" : [1,2], "c":{"d":null}, "e": {}, "f": [] })",
       "{\"a\": 1, \"b\": [1, 2], \"c\": {\"d\": null}, \"e\": {}, \"f\": []}\n"},
      {"KeysKeepTheirWrittenOrder", R"({"z": 1, "a": 2, "m": 3})", "{\"z\": 1, \"a\": 2, \"m\": 3}\n"},
      {"NumbersReadBackAsTheyWereWritten", R"([2.0, 2, -3, 0.1, 1.5e3, 0.015])",
       "[2.0, 2, -3, 0.1, 1500.0, 0.015]\n"},
      {"TextStaysUtf8AndControlsAreEscaped", "[\"Caf\xC3\xA9\", \"a\\u0009b\", \"q\\\"\"]",
       "[\"Caf\xC3\xA9\", \"a\\tb\", \"q\\\"\"]\n"},
      {"ObjectsWithChildrenAreOpenedUpWithWhatHoldsThem",
       R"({"type": "Prefab", "root": {"name": "A", "children": [{"name": "B"}]}})",
       "{\n"
       "  \"type\": \"Prefab\",\n"
       "  \"root\": {\n"
       "    \"name\": \"A\",\n"
       "    \"children\": [\n"
       "      {\"name\": \"B\"}\n"
       "    ]\n"
       "  }\n"
       "}\n"},
      {"AnEmptyChildrenListDoesNotOpenItsObject", R"({"name": "A", "children": []})",
       "{\"name\": \"A\", \"children\": []}\n"},
      {"ALineOfTheFullWidthStaysWhole", OneLineOf(JsonText::kWidth), OneLineOf(JsonText::kWidth) + "\n"},
      {"ALineOneColumnTooWideOpens", OneLineOf(JsonText::kWidth + 1),
       "{\n  \"k\": \"" + std::string(JsonText::kWidth + 1 - 9, 'x') + "\"\n}\n"},
      // The inner object fits in 110 columns on its own line, but not after its key, indent
      // and the comma that follows it.
      {"TheKeyIndentAndCommaCountTowardsTheWidth",
       "{\"outer\": " + OneLineOf(JsonText::kWidth - 10) + ", \"n\": 1}",
       "{\n"
       "  \"outer\": {\n"
       "    \"k\": \"" +
           std::string(JsonText::kWidth - 19, 'x') +
           "\"\n"
           "  },\n"
           "  \"n\": 1\n"
           "}\n"},
  };
  return cases;
}

class JsonTextLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(JsonTextLayout, IsTheCanonicalFormAndStaysIt) {
  const Layout& c = GetParam();
  const std::string once = JsonText::Canonical(c.text, "case.json");
  EXPECT_EQ(once, c.canonical);
  // Text already in canonical form must come back unchanged, otherwise saving a file twice would
  // alter it.
  EXPECT_EQ(JsonText::Canonical(once, "case.json"), once);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonTextLayout, ::testing::ValuesIn(Layouts()),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(JsonText, NoLineOfALaidOutTreeIsWiderThanTheWidthUnlessOneValueIs) {
  std::string doc = R"({"type": "Prefab", "root": {"name": "Root", "children": [)";
  for (int i = 0; i < 20; ++i) {
    // The comma goes before each child but the first, since one after the last child would be a
    // syntax error.
    if (i) doc += ",";
    doc += R"({"name": "Child )" + std::to_string(i) +
           R"(", "position": [1.25, 0, -3.5], "components": [{"type": "Renderer", "fields": {"mesh": "Box",
           "color": "#AABBCC", "size": [1, 2, 3]}}, {"type": "NavBlocker", "fields": {"size": [1, 2, 3]}}]})";
  }
  doc += "]}}";
  const std::string out = JsonText::Canonical(doc, "tree.json");
  std::size_t start = 0, lines = 0;
  // Each step needs a line break to find, so the text has to end with one, as the expected texts
  // above do. The width leaves the break out and counts bytes, which equals columns here because
  // the document is plain ASCII.
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    EXPECT_LE(end - start, JsonText::kWidth) << out.substr(start, end - start);
    start = end + 1;
    ++lines;
  }
  // Twenty children on lines of their own, plus the lines around them, come to more than 20; a
  // tree left on fewer lines would fail here.
  EXPECT_GT(lines, 20u);
  // Compared as plain json, which ignores member order; the order is covered by the table.
  EXPECT_EQ(nlohmann::json::parse(out), nlohmann::json::parse(doc));
}

TEST(JsonText, TextTheReaderWouldRefuseIsRefusedNamingTheFile) {
  EXPECT_THAT([] { JsonText::Canonical(R"({"a": 1, "a": 2})", "Configs/Twice.json"); },
              ::testing::ThrowsMessage<engine::ContentError>(
                  ::testing::HasSubstr("Configs/Twice.json: duplicate key \"a\"")));
  // Here the text ends where a value is due, so the refusal comes from broken syntax instead of a
  // repeated key.
  EXPECT_THROW(JsonText::Canonical(R"({"a": )", "Configs/Cut.json"), engine::ContentError);
}

}  // namespace
}  // namespace assets_test
