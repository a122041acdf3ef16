// Feeds arbitrary bytes to the save decoder three ways: as Base64 record text, as a framed
// record, and as a payload inside a correct frame (so cereal's side gets fuzzed too, not just
// the checksum). The only acceptable outcomes are a value or a DecodeError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialize/Archive.h"

namespace fuzz_record {

enum class Zone : std::uint8_t { City, Park, Getto };

class Perk {
 public:
  virtual ~Perk() = default;
  virtual int Seats() const = 0;
};

class SpeedPerk final : public Perk {
 public:
  template <class Archive>
  void serialize(Archive& ar) {
    ar(level, bonus);
  }
  int Seats() const override { return 0; }
  std::int32_t level = 0;
  float bonus = 0;
};

class SeatPerk final : public Perk {
 public:
  template <class Archive>
  void serialize(Archive& ar) {
    ar(seats, label);
  }
  int Seats() const override { return seats; }
  std::uint8_t seats = 0;
  std::string label;
};

struct Record {
  std::int32_t coins = 0;
  float speed = 0;
  bool tutorialDone = false;
  std::string name;
  std::vector<std::int16_t> zones;
  std::vector<bool> flags;
  std::map<Zone, std::int32_t> arrests;
  std::vector<std::unique_ptr<Perk>> perks;
  std::shared_ptr<Perk> active;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(coins, speed, tutorialDone, name, zones, flags, arrests, perks, active);
  }
};

}  // namespace fuzz_record

CEREAL_REGISTER_TYPE_WITH_NAME(fuzz_record::SpeedPerk, "SpeedPerk")
CEREAL_REGISTER_TYPE_WITH_NAME(fuzz_record::SeatPerk, "SeatPerk")
CEREAL_REGISTER_POLYMORPHIC_RELATION(fuzz_record::Perk, fuzz_record::SpeedPerk)
CEREAL_REGISTER_POLYMORPHIC_RELATION(fuzz_record::Perk, fuzz_record::SeatPerk)

namespace {

using engine::serialize::DecodeError;
using fuzz_record::Record;

// Whatever decodes must encode to bytes that decode to the same encoding again.
void CheckStable(const Record& record) {
  const std::vector<std::uint8_t> once = engine::serialize::ToBytes(record);
  const std::vector<std::uint8_t> twice =
      engine::serialize::ToBytes(engine::serialize::FromBytes<Record>(once));
  if (once != twice) std::abort();
}

template <class Decode>
void Try(Decode decode) {
  try {
    CheckStable(decode());
  } catch (const DecodeError&) {
    // the expected answer to garbage
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Try([&] { return engine::serialize::FromBase64Record<Record>(text); });
  Try([&] { return engine::serialize::FromBytes<Record>(bytes); });
  const std::vector<std::uint8_t> framed = engine::serialize::Seal(bytes);
  Try([&] { return engine::serialize::FromBytes<Record>(framed); });
  return 0;
}
