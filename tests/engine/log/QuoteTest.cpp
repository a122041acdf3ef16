/*
 * Pins the exact text Quote and Escape give for printable, control, non-ASCII and over-long input
 * by comparing whole results with literals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Quote.h"

namespace {

TEST(Quote, PrintableTextStaysAsItIsInsideQuotes) {
  EXPECT_EQ(engine::log::Quote("0.5x"), "'0.5x'");
  EXPECT_EQ(engine::log::Quote(""), "''");
  EXPECT_EQ(engine::log::Quote("a b ~"), "'a b ~'");
}

TEST(Quote, ControlAndNonAsciiBytesBecomeEscapes) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  // The expected texts are raw literals, so each backslash in them is a real output character. The
  // text with an embedded NUL needs its explicit length of 3, since a plain literal would end the
  // string at "a".
  const std::vector<Case> cases = {
      {"\x1b[31mred", R"('\x1b[31mred')"},     {std::string("a\0b", 3), R"('a\x00b')"},
      {"tab\there\r\n", R"('tab\there\r\n')"}, {"it's", R"('it\'s')"},
      {"back\\slash", R"('back\\slash')"},     {"\x7f\xc3\xa9", R"('\x7f\xc3\xa9')"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::log::Quote(c.text), c.quoted);
}

TEST(Quote, LongTextIsCutAndSaysHowLongItWas) {
  const std::string text(5000, '7');
  EXPECT_EQ(engine::log::Quote(text, 8), "'77777777'... (5000 bytes)");
  // Text exactly as long as the limit is left whole, so no length note follows it.
  EXPECT_EQ(engine::log::Quote(text.substr(0, 8), 8), "'77777777'");
  // The default cut keeps a message on one readable line.
  EXPECT_LT(engine::log::Quote(text).size(), 80u);
}

TEST(Quote, EscapeAloneAddsNoQuotesAndCutsNothing) {
  EXPECT_EQ(engine::log::Escape("/tmp/walk\n.txt"), R"(/tmp/walk\n.txt)");
  EXPECT_EQ(engine::log::Escape(std::string(300, 'a')).size(), 300u);
}

}  // namespace
