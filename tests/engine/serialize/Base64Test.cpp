/*
 * Pins Base64 to one strict form: known vectors and round trips must work, while stray characters,
 * bad lengths, misplaced padding and set bits under the padding must make Decode return nullopt.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialize/Base64.h"

namespace {

using engine::serialize::Decode;
using engine::serialize::Encode;

std::vector<std::uint8_t> Bytes(std::string_view s) {
  return {s.begin(), s.end()};
}

struct Vector {
  std::string_view plain;
  std::string_view encoded;
};

// RFC 4648, section 10.
constexpr Vector kRfcVectors[] = {{"", ""},
                                  {"f", "Zg=="},
                                  {"fo", "Zm8="},
                                  {"foo", "Zm9v"},
                                  {"foob", "Zm9vYg=="},
                                  {"fooba", "Zm9vYmE="},
                                  {"foobar", "Zm9vYmFy"}};

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void ExpectRejected(std::initializer_list<std::string_view> inputs) {
  for (std::string_view input : inputs) {
    EXPECT_EQ(Decode(input), std::nullopt) << "accepted \"" << input << "\"";
  }
}

TEST(Base64, EncodesAndDecodesTheRfcTestVectors) {
  for (const Vector& v : kRfcVectors) {
    EXPECT_EQ(Encode(Bytes(v.plain)), v.encoded);
    EXPECT_EQ(Decode(v.encoded), Bytes(v.plain)) << v.encoded;
  }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryLengthModThree) {
  std::vector<std::uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(255 - i));
  // Lengths 253 to 256 leave remainders 1, 2, 0 and 1 modulo 3, which need two, one, no and two
  // padding characters. The last length is the one that includes every byte value.
  for (std::size_t cut = 253; cut <= 256; ++cut) {
    const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(cut));
    const std::string text = Encode(bytes);
    EXPECT_EQ(text.size(), engine::serialize::Base64Length(bytes.size()));
    EXPECT_EQ(text.find_first_not_of(std::string(kAlphabet) + "="), std::string::npos);
    EXPECT_EQ(Decode(text), bytes);
  }
}

TEST(Base64, RejectsCharactersOutsideTheAlphabet) {
  using namespace std::string_literals;
  // Entries such as "Zm 9" and "Zm-_" are four characters long, so it can't be their length that
  // gets them refused.
  ExpectRejected({"Zm9v\n", "Zm9v\r\n", " Zm9v", "Zm 9", "Zm9v\tYmFy", "Zm-_", "Zm9.", "Zm9v*A==", "Zm9\x80",
                  "Zm9\xc3\xa9"});
  // The s suffix keeps what follows the embedded NUL; a plain literal would be cut to "Zm".
  const std::string withNul = "Zm\0v"s;
  EXPECT_EQ(Decode(withNul), std::nullopt);
}

TEST(Base64, RejectsLengthsThatAreNotAMultipleOfFour) {
  ExpectRejected({"Z", "Zg", "Zm8", "Zg=", "Zm9vY", "Zm9vYg=", "Zm9vYmE"});
}

TEST(Base64, RejectsMisplacedOrExcessPadding) {
  // Each text has a length divisible by four, so the padding itself must be what is refused.
  ExpectRejected(
      {"====", "Z===", "=Zg=", "Zg=a", "Z=g=", "Zg==Zg==", "Zm8=Zm9v", "Zm9v====", "Zm9vZ===", "Zm9v=Zg="});
}

// Each accepted text must be the one Encode would produce, so a record has exactly one text.
TEST(Base64, RejectsSetBitsUnderThePadding) {
  for (char first : kAlphabet) {
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
      const std::string one = std::string{first, kAlphabet[i]} + "==";
      // Before "==" the second character gives its top two bits to the byte, and its low four must
      // be zero. That holds for indexes 0, 16, 32 and 48: A, Q, g and w.
      EXPECT_EQ(Decode(one).has_value(), i % 16 == 0) << one;
      const std::string two = std::string{'Q', first, kAlphabet[i]} + "=";
      // Before a single "=" the third character gives four bits, so its low two must be zero and
      // every fourth index passes.
      EXPECT_EQ(Decode(two).has_value(), i % 4 == 0) << two;
    }
  }
}

}  // namespace
