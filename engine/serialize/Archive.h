#pragma once
// Binary records of our own types: cereal's portable binary archive inside the envelope of
// Envelope.h, optionally as Base64 text (the save lives in a text preference).
//
// Loading treats the bytes as hostile: a size cap, magic, version, length and CRC-32 first,
// then cereal with bounded size prefixes and checked bools (CerealGuards.h), then a check that
// nothing is left over. Every failure is a DecodeError; nothing else escapes FromBytes.
// Still validate enums and floats of a loaded record: a record we wrote ourselves passes every
// check above, and an older build may have written values this one no longer accepts.
//
// Polymorphic members (std::shared_ptr<Base>, std::unique_ptr<Base>, e.g. a list of upgrades
// of different kinds). A game type registers like this:
//
//   // player/Upgrades.h -- the types, and a line that keeps their registration linked in
//   #include "engine/serialize/Archive.h"
//   struct Upgrade {
//     virtual ~Upgrade() = default;
//     virtual void Apply(Officer& officer) const = 0;
//   };
//   struct SpeedUpgrade : Upgrade {
//     float bonus = 0;
//     void Apply(Officer& officer) const override;
//     template <class Archive> void serialize(Archive& ar) { ar(bonus); }
//   };
//   CEREAL_FORCE_DYNAMIC_INIT(patrol_upgrades)
//
//   // player/Upgrades.cpp -- registration, once, after Archive.h (the header includes it)
//   #include "player/Upgrades.h"
//   CEREAL_REGISTER_TYPE_WITH_NAME(SpeedUpgrade, "SpeedUpgrade")
//   CEREAL_REGISTER_POLYMORPHIC_RELATION(Upgrade, SpeedUpgrade)
//   CEREAL_REGISTER_DYNAMIC_INIT(patrol_upgrades)
//
// Why each piece:
// - A base that is not abstract needs a serialize of its own (cereal may store it as itself);
//   an abstract one needs none.
// - Registration must come after the archive headers (Archive.h includes them), or the type is
//   bound to no archive and loading it throws "unregistered polymorphic type".
// - The relation tells cereal how to cast between Upgrade* and SpeedUpgrade*. A derived serialize
//   that saves its base through cereal::base_class<Upgrade>(this) registers it implicitly.
// - The name is what the record stores. Give it explicitly so renaming a class or namespace
//   does not orphan old saves.
// - Our libraries are static. A .cpp whose only job is registration is never referenced, so
//   the linker drops it and its registration with it; CEREAL_FORCE_DYNAMIC_INIT in the header
//   references a function that CEREAL_REGISTER_DYNAMIC_INIT defines in that .cpp, so anyone
//   who includes the header pulls the registration in. Each library name is used once.
// - Registering in the header instead (after Archive.h) also works in C++17 and later; it costs
//   every includer the binding instantiations, so we keep it in the .cpp.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialize/CerealGuards.h"  // before any type is loaded

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include "engine/serialize/Base64.h"
#include "engine/serialize/BoundedInput.h"
#include "engine/serialize/DecodeError.h"
#include "engine/serialize/Envelope.h"

namespace engine::serialize {

namespace detail {
std::vector<std::uint8_t> SealPayload(const std::string& payload);
[[noreturn]] void ThrowMalformed(const std::exception& error);
[[noreturn]] void ThrowLeftOver(std::size_t bytes);
std::vector<std::uint8_t> DecodeRecordText(std::string_view text, std::size_t maxBytes);
}  // namespace detail

template <class T>
std::vector<std::uint8_t> ToBytes(const T& value) {
  std::ostringstream out(std::ios::binary);
  {
    cereal::PortableBinaryOutputArchive archive(out);
    archive(value);
  }  // the archive finishes writing when it goes away
  return detail::SealPayload(out.str());
}

// Throws DecodeError for anything that does not decode cleanly, and completely, as a T.
template <class T>
T FromBytes(std::span<const std::uint8_t> record, std::size_t maxBytes = kMaxRecordBytes) {
  BoundedInput input(Unseal(record, maxBytes));
  T value{};
  try {
    cereal::PortableBinaryInputArchive archive(input.Stream());
    archive(value);
  } catch (const DecodeError&) {
    throw;
  } catch (const std::exception& error) {
    detail::ThrowMalformed(error);
  }
  if (input.Remaining() != 0) detail::ThrowLeftOver(input.Remaining());
  return value;
}

template <class T>
std::string ToBase64Record(const T& value) {
  return Encode(ToBytes(value));
}

// `maxBytes` caps the decoded record, as in FromBytes; longer text is refused before decoding.
template <class T>
T FromBase64Record(std::string_view text, std::size_t maxBytes = kMaxRecordBytes) {
  return FromBytes<T>(detail::DecodeRecordText(text, maxBytes), maxBytes);
}

}  // namespace engine::serialize
