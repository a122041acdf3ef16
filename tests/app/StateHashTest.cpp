// The hash the run report's determinism checks rest on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/StateHash.h"
#include "engine/core/Engine.h"

namespace {

using patrol::Fnv1a64;

// Hashes a string's raw bytes in one call, for comparison with known FNV-1a results; the other
// tests feed typed fields or format the finished value.
std::uint64_t Of(const std::string& bytes) {
  Fnv1a64 h;
  h.Bytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  return h.value();
}

TEST(StateHash, FnvOneAMatchesThePublishedValues) {
  EXPECT_EQ(Of(""), 0xcbf29ce484222325ull);
  EXPECT_EQ(Of("a"), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(Of("foobar"), 0x85944171f73967e8ull);
}

TEST(StateHash, FieldsAreTakenWholeSoNeighboursAndSignedZerosDoNotCollide) {
  auto texts = [](const char* a, const char* b) {
    Fnv1a64 h;
    h.Text(a);
    h.Text(b);
    return h.value();
  };
  // Both pairs join to the same "abc", so the hash must also take in where each text ends.
  EXPECT_NE(texts("ab", "c"), texts("a", "bc"));
  auto number = [](float f) {
    Fnv1a64 h;
    h.F32(f);
    return h.value();
  };
  // The two zeros compare equal as floats but differ in their sign bit, so the hash has to work
  // from the bits.
  EXPECT_NE(number(0.0f), number(-0.0f));
  EXPECT_NE(number(1.0f), number(std::nextafter(1.0f, 2.0f)));
  EXPECT_EQ(number(1.5f), number(1.5f));
}

TEST(StateHash, IsZeroWithoutAGameSceneAndPrintsAsSixteenHexDigits) {
  engine::Engine engine;
  EXPECT_EQ(patrol::StateHash(engine), 0u);
  EXPECT_EQ(patrol::HashText(0xaf63dc4c8601ec8cull), "af63dc4c8601ec8c");
  // Small values are padded with leading zeros to keep the width fixed.
  EXPECT_EQ(patrol::HashText(1), "0000000000000001");
}

}  // namespace
