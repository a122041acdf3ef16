#pragma once
// Checks cereal's portable binary loader does not make on its own, for bytes we did not just
// write. Included by Archive.h before anything is loaded; every file that loads or registers a
// type for PortableBinaryInputArchive must see this header (include Archive.h), or the same
// load function would be compiled with and without the guards in different files.
#include <cstdint>
#include <string>

#include <cereal/archives/portable_binary.hpp>

#include "engine/serialize/BoundedInput.h"
#include "engine/serialize/DecodeError.h"

namespace cereal {

// Every container and string load reads its element count through a SizeTag and then sizes
// itself before reading a single element. A flipped bit in that count would ask for terabytes.
// Each element takes at least one byte of input, so a count larger than the bytes left is
// corrupt. (Empty elements take none; we store no containers of empty types.) More specific
// than cereal's own SizeTag overload, so overload resolution picks this one.
template <class T>
void serialize(PortableBinaryInputArchive& ar, SizeTag<T>& tag) {
  ar(tag.size);
  const auto remaining = engine::serialize::BoundedInput::CurrentRemaining();
  if (remaining && tag.size > *remaining) {
    throw engine::serialize::DecodeError("record claims " + std::to_string(tag.size) + " elements but only " +
                                         std::to_string(*remaining) + " bytes are left");
  }
}

// A bool is one byte on the wire; anything but 0 or 1 is corrupt, and copying it into a bool
// as it is would be undefined behaviour. (Bools inside std::array or C arrays are read as one
// binary block and bypass this; we don't store those.)
inline void load(PortableBinaryInputArchive& ar, bool& value) {
  std::uint8_t raw = 0;
  ar(raw);
  if (raw > 1) throw engine::serialize::DecodeError("record holds " + std::to_string(raw) + " for a bool");
  value = raw == 1;
}

}  // namespace cereal
