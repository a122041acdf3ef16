/*
 * Compares Crc32 with known results for standard inputs; the Crc helper views text as the unsigned
 * bytes the function takes.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/serialize/Crc32.h"

namespace {

std::uint32_t Crc(std::string_view s) {
  return engine::serialize::Crc32({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
}

TEST(Crc32, MatchesTheStandardCheckValues) {
  EXPECT_EQ(Crc(""), 0x00000000u);
  EXPECT_EQ(Crc("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

}  // namespace
