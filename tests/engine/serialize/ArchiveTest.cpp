/*
 * Tests the record format from both ends: values must survive writing and reading, and damaged or
 * oversized records must raise DecodeError. Several tests start from Sample, turn it into bytes or
 * Base64 text, and either compare the loaded copy with ExpectSameProgress or spoil the record
 * first. Tests that need known bytes use the number 7, whose payload is short enough to write by
 * hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestUpgrades.h"
#include "engine/serialize/Archive.h"

namespace {

using engine::serialize::DecodeError;
using engine::serialize::FromBase64Record;
using engine::serialize::FromBytes;
using engine::serialize::ToBase64Record;
using engine::serialize::ToBytes;
using test_upgrades::CapacityUpgrade;
using test_upgrades::SpeedUpgrade;
using test_upgrades::Upgrade;

enum class District : std::uint8_t { City, Park, Getto };

// Mixes the kinds of field a record must carry: integers of several widths, floating point, bools,
// text, containers and owning pointers to a base class.
struct Progress {
  std::int32_t coins = 0;
  std::int64_t lifetimeCoins = 0;
  std::uint16_t day = 0;
  float speed = 0;
  double distance = 0;
  bool tutorialDone = false;
  bool muted = false;
  std::string name;
  std::vector<std::int32_t> unlockedZones;
  std::vector<std::string> visited;
  std::map<District, std::int32_t> arrests;
  std::vector<std::shared_ptr<Upgrade>> upgrades;
  std::unique_ptr<Upgrade> equipped;

  template <class Archive>
  void serialize(Archive& ar) {
    // One list serves both writing and reading, so its order is the record's layout. A new field
    // belongs here, in Sample and in ExpectSameProgress.
    ar(coins, lifetimeCoins, day, speed, distance, tutorialDone, muted, name, unlockedZones, visited, arrests,
       upgrades, equipped);
  }
};

// Turns pointers into text so that vectors of them compare by content, since a loaded object has a
// new address. A null pointer becomes "null" and so still counts in the comparison.
std::vector<std::string> Describe(const std::vector<std::shared_ptr<Upgrade>>& upgrades) {
  std::vector<std::string> out;
  for (const auto& u : upgrades) out.push_back(u ? u->Describe() : "null");
  return out;
}

Progress Sample() {
  Progress p;
  p.coins = -12;
  // Too big for 32 bits, so a narrowed field would show.
  p.lifetimeCoins = 9'000'000'000;
  p.day = 41;
  p.speed = 3.75f;
  p.distance = 1234.5678;
  p.tutorialDone = true;
  p.name = "Officer Ünal";
  p.unlockedZones = {0, 2, 5};
  p.visited = {"City", "", "Getto"};
  p.arrests = {{District::City, 14}, {District::Getto, 3}};
  p.upgrades = {std::make_shared<SpeedUpgrade>(2, 0.5f), std::make_shared<CapacityUpgrade>(4, "van"),
                nullptr};
  p.equipped = std::make_unique<CapacityUpgrade>(6, "bus");
  return p;
}

void ExpectSameProgress(const Progress& a, const Progress& b) {
  EXPECT_EQ(a.coins, b.coins);
  EXPECT_EQ(a.lifetimeCoins, b.lifetimeCoins);
  EXPECT_EQ(a.day, b.day);
  // Floating-point values are compared exactly, because they are stored as their bits with no
  // rounding on the way.
  EXPECT_EQ(a.speed, b.speed);
  EXPECT_EQ(a.distance, b.distance);
  EXPECT_EQ(a.tutorialDone, b.tutorialDone);
  EXPECT_EQ(a.muted, b.muted);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.unlockedZones, b.unlockedZones);
  EXPECT_EQ(a.visited, b.visited);
  EXPECT_EQ(a.arrests, b.arrests);
  EXPECT_EQ(Describe(a.upgrades), Describe(b.upgrades));
  // Stops here if just one side is null, so the dereference of b.equipped below can't hit null.
  ASSERT_EQ(a.equipped == nullptr, b.equipped == nullptr);
  if (a.equipped) {
    EXPECT_EQ(a.equipped->Describe(), b.equipped->Describe());
  }
}

TEST(Archive, RoundTripsARecordWithEveryKindOfField) {
  const Progress original = Sample();
  const std::vector<std::uint8_t> bytes = ToBytes(original);
  ExpectSameProgress(FromBytes<Progress>(bytes), original);
  ExpectSameProgress(FromBase64Record<Progress>(ToBase64Record(original)), original);
  ExpectSameProgress(FromBytes<Progress>(ToBytes(Progress{})), Progress{});
}

TEST(Archive, FramesThePayloadWithMagicVersionLengthAndChecksum) {
  const std::vector<std::uint8_t> bytes = ToBytes(std::int32_t{7});
  // Payload: cereal's endianness flag, then 7 as four little-endian bytes.
  const std::vector<std::uint8_t> payload{1, 7, 0, 0, 0};
  EXPECT_EQ(bytes, engine::serialize::Seal(payload));
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "PTRL");
  EXPECT_EQ(bytes[4], engine::serialize::kRecordFormatVersion);
  EXPECT_EQ(bytes.size(), engine::serialize::kRecordHeaderSize + payload.size());
}

TEST(Archive, EverySingleBitFlipIsRejected) {
  const std::vector<std::uint8_t> good = ToBytes(Sample());
  for (std::size_t i = 0; i < good.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      std::vector<std::uint8_t> bad = good;
      // Flips bits 0 to 7 of each byte in turn, header and payload alike; a fresh copy keeps the
      // damage to one bit.
      bad[i] ^= static_cast<std::uint8_t>(1u << bit);
      EXPECT_THROW(FromBytes<Progress>(bad), DecodeError) << "byte " << i << " bit " << bit;
    }
  }
}

TEST(Archive, EveryTruncationAndAnyTrailingByteIsRejected) {
  std::vector<std::uint8_t> good = ToBytes(Sample());
  for (std::size_t n = 0; n < good.size(); ++n) {
    const std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(FromBytes<Progress>(cut), DecodeError) << "kept " << n << " bytes";
  }
  good.push_back(0);
  EXPECT_THROW(FromBytes<Progress>(good), DecodeError);
}

TEST(Archive, RejectsAPayloadWithBytesLeftOverAfterTheValue) {
  // A correctly framed payload holding a value and one more byte.
  const std::vector<std::uint8_t> payload{1, 7, 0, 0, 0, 9};
  try {
    // Seal gives this payload a matching length and checksum, so the frame passes and the extra 9
    // is noticed after the int has been read.
    FromBytes<std::int32_t>(engine::serialize::Seal(payload));
    FAIL() << "accepted left-over bytes";
  } catch (const DecodeError& e) {
    EXPECT_STREQ(e.what(), "record payload has 1 bytes left over after the value");
  }
}

TEST(Archive, RejectsRecordsOverTheSizeCap) {
  Progress big = Sample();
  big.name.assign(2000, 'x');
  const std::vector<std::uint8_t> bytes = ToBytes(big);
  // The limit is inclusive: a record of exactly that many bytes loads, while a limit one byte
  // lower refuses it.
  EXPECT_NO_THROW(FromBytes<Progress>(bytes, bytes.size()));
  EXPECT_THROW(FromBytes<Progress>(bytes, bytes.size() - 1), DecodeError);
  const std::string text = ToBase64Record(big);
  // For text the limit applies to the decoded bytes: the Base64 form is about a third longer than
  // bytes.size() and must still load.
  EXPECT_NO_THROW(FromBase64Record<Progress>(text, bytes.size()));
  EXPECT_THROW(FromBase64Record<Progress>(text, 1000), DecodeError);

  // The name alone is as long as the cap, so the header and the other fields push the record past
  // it.
  big.name.assign(engine::serialize::kMaxRecordBytes, 'x');
  EXPECT_THROW(FromBytes<Progress>(ToBytes(big)), DecodeError);
}

TEST(Archive, ExplainsWhyAFrameWasRejected) {
  const std::vector<std::uint8_t> good = ToBytes(std::int32_t{7});
  struct Case {
    std::size_t byte;
    std::uint8_t value;
    const char* message;
  };
  // The intact record has version 1 at byte 4 and its payload length, 5, starting at byte 5. Each
  // case breaks one thing: writing 6 over that 5, for example, promises one byte more than
  // follows.
  const Case cases[] = {
      {0, 'X', "record does not start with PTRL: not a Patrol record"},
      {4, 9, "record format version 9 is not supported (this build reads 1)"},
      {5, 6, "record header promises 6 payload bytes but 5 follow"},
      {13, 0, "record checksum mismatch"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bad = good;
    bad[c.byte] = c.value;
    try {
      FromBytes<std::int32_t>(bad);
      ADD_FAILURE() << "accepted a change of byte " << c.byte;
    } catch (const DecodeError& e) {
      EXPECT_THAT(e.what(), ::testing::StartsWith(c.message));
    }
  }
  EXPECT_THROW(FromBytes<std::int32_t>(std::vector<std::uint8_t>(good.begin(), good.begin() + 12)),
               DecodeError);
}

TEST(Archive, RejectsRecordTextThatIsNotStrictBase64) {
  const std::string good = ToBase64Record(Sample());
  // Whitespace at either end, a lost last character and extra padding are refused rather than
  // repaired.
  for (const std::string& bad : {good + "\n", " " + good, good.substr(0, good.size() - 1),
                                 good + "====", std::string("not base64 at all!"), std::string()}) {
    EXPECT_THROW(FromBase64Record<Progress>(bad), DecodeError) << bad;
  }
}

}  // namespace
