// Payloads with a valid frame and checksum but hostile content: what a crafted save looks
// like, or one written by a broken build. The frame cannot catch these; the loader must.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AllocationProbe.h"
#include "TestUpgrades.h"
#include "engine/serialize/Archive.h"

namespace {

using engine::serialize::DecodeError;
using engine::serialize::FromBytes;
using engine::serialize::ToBytes;
using ::testing::StartsWith;

// Builds a portable-binary payload by hand and frames it correctly.
class Wire {
 public:
  Wire() { bytes_.push_back(1); }  // cereal's leading flag: the writer was little-endian
  Wire& U8(std::uint8_t v) { return Put(v, 1); }
  Wire& U32(std::uint32_t v) { return Put(v, 4); }
  Wire& U64(std::uint64_t v) { return Put(v, 8); }
  // A string is its length as eight bytes, then its characters with no terminator.
  Wire& Text(std::string_view s) {
    U64(s.size());
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
  }
  // Adds a matching length and checksum, so the loader gets as far as the hostile content.
  std::vector<std::uint8_t> Sealed() const { return engine::serialize::Seal(bytes_); }

 private:
  // Appends the low size bytes of v, lowest first, to agree with the leading flag: Put(5, 4)
  // appends 5, 0, 0, 0.
  Wire& Put(std::uint64_t v, int size) {
    for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  std::vector<std::uint8_t> bytes_;
};

struct Zones {
  std::vector<std::int32_t> ids;
  template <class Archive>
  void serialize(Archive& ar) {
    ar(ids);
  }
};

struct Named {
  std::string name;
  bool done = false;
  template <class Archive>
  void serialize(Archive& ar) {
    ar(name, done);
  }
};

struct Tally {
  std::map<std::int32_t, std::string> byId;
  template <class Archive>
  void serialize(Archive& ar) {
    ar(byId);
  }
};

struct Equipped {
  std::unique_ptr<test_upgrades::Upgrade> upgrade;
  template <class Archive>
  void serialize(Archive& ar) {
    ar(upgrade);
  }
};

// The hand-built payloads below mean what they say only if this is cereal's layout.
TEST(HostilePayload, HandBuiltPayloadsMatchWhatTheWriterProduces) {
  // The count takes eight bytes and each int four. If the writer's layout changes, this test fails
  // and the payloads below need rebuilding.
  EXPECT_EQ(Wire().U64(2).U32(5).U32(6).Sealed(), ToBytes(Zones{{5, 6}}));
  EXPECT_EQ(Wire().Text("Getto").U8(1).Sealed(), ToBytes(Named{"Getto", true}));
  Tally tally;
  tally.byId[3] = "van";
  EXPECT_EQ(Wire().U64(1).U32(3).Text("van").Sealed(), ToBytes(tally));
}

TEST(HostilePayload, AHugeSizePrefixIsRejectedWithoutAllocatingForIt) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> record;
    std::function<void(std::span<const std::uint8_t>)> load;
    const char* message;
  };
  // The claimed count is compared with the bytes left after it. In the second case two ints leave
  // 8 bytes, so 9 elements are refused; in the map case 4 for the key, 8 for the text length and 1
  // for "x" make 13.
  const Case cases[] = {
      {"vector of 2^40 ints", Wire().U64(std::uint64_t{1} << 40).Sealed(),
       [](auto bytes) { FromBytes<Zones>(bytes); },
       "record claims 1099511627776 elements but only 0 bytes are left"},
      {"vector with more elements than bytes left", Wire().U64(9).U32(1).U32(2).Sealed(),
       [](auto bytes) { FromBytes<Zones>(bytes); }, "record claims 9 elements but only 8 bytes are left"},
      {"string of 2^63 chars", Wire().U64(std::uint64_t{1} << 63).U8(0).Sealed(),
       [](auto bytes) { FromBytes<Named>(bytes); },
       "record claims 9223372036854775808 elements but only 1 bytes are left"},
      {"map of 2^40 entries", Wire().U64(std::uint64_t{1} << 40).U32(1).Text("x").Sealed(),
       [](auto bytes) { FromBytes<Tally>(bytes); },
       "record claims 1099511627776 elements but only 13 bytes are left"},
  };
  for (const Case& c : cases) {
    // A new probe for each case resets the largest request. The records are already built, so
    // their own buffers don't count.
    test_support::AllocationProbe probe;
    try {
      c.load(c.record);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const DecodeError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.what;
    }
    // Leaves room for small allocations such as the error text, yet is far below what 2^40
    // elements would take.
    EXPECT_LT(probe.Largest(), 64u * 1024) << c.what;
  }
}

TEST(HostilePayload, ABoolThatIsNeitherZeroNorOneIsRejected) {
  // The two valid values come first, to show that the record is otherwise sound and the byte alone
  // causes the refusals below.
  EXPECT_TRUE(FromBytes<Named>(Wire().Text("a").U8(1).Sealed()).done);
  EXPECT_FALSE(FromBytes<Named>(Wire().Text("a").U8(0).Sealed()).done);
  for (std::uint8_t raw : {2, 0x80, 0xFF}) {
    try {
      FromBytes<Named>(Wire().Text("a").U8(raw).Sealed());
      // Converted to int because a uint8_t would print as a character.
      ADD_FAILURE() << "accepted " << int{raw};
    } catch (const DecodeError& e) {
      EXPECT_EQ(e.what(), "record holds " + std::to_string(raw) + " for a bool");
    }
  }
}

TEST(HostilePayload, ErrorsInsideTheLoaderBecomeDecodeErrors) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> record;
    std::function<void(std::span<const std::uint8_t>)> load;
  };
  // The empty payload lacks even the endianness flag. The cut int claims one element with two
  // bytes left, which passes the size check, and then fails for want of four. For pointers, an id
  // with its top bit set introduces a new type name, while a plain 5 refers to a name given
  // earlier, and there is none.
  const Case cases[] = {
      {"empty payload", engine::serialize::Seal({}), [](auto bytes) { FromBytes<Zones>(bytes); }},
      {"int cut short", Wire().U64(1).U8(5).U8(0).Sealed(), [](auto bytes) { FromBytes<Zones>(bytes); }},
      {"unregistered upgrade", Wire().U32(0x80000001).Text("NoSuchUpgrade").U8(1).Sealed(),
       [](auto bytes) { FromBytes<Equipped>(bytes); }},
      {"unknown polymorphic id", Wire().U32(5).U8(1).Sealed(),
       [](auto bytes) { FromBytes<Equipped>(bytes); }},
  };
  for (const Case& c : cases) {
    try {
      c.load(c.record);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const DecodeError& e) {
      // Just the prefix is compared, as the rest depends on the underlying error.
      EXPECT_THAT(e.what(), StartsWith("record payload is malformed: ")) << c.what;
    }
  }
}

}  // namespace
