/*
 * Packs a payload behind a fixed header and unpacks it again. Seal writes the fields at offsets 0,
 * 4, 5 and 9 and the payload from kRecordHeaderSize on; Unseal reads them back from the same
 * offsets, so a layout change has to touch both.
 */
#include "engine/serialize/Envelope.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/serialize/Crc32.h"
#include "engine/serialize/DecodeError.h"

namespace engine::serialize {

namespace {

// Lowest byte first whatever the host's order: 0x01020304 is stored as 04 03 02 01.
void PutU32(std::uint8_t* out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t GetU32(std::span<const std::uint8_t> bytes) {
  std::uint32_t v = 0;
  // Starts at the highest byte, so 04 03 02 01 builds up to 0x01020304 again.
  for (int i = 3; i >= 0; --i) v = (v << 8) | bytes[static_cast<std::size_t>(i)];
  return v;
}

}  // namespace

std::vector<std::uint8_t> Seal(std::span<const std::uint8_t> payload) {
  // Sized up front and filled in place: simpler than appending, and GCC 12 misreads the
  // appends as overflows.
  std::vector<std::uint8_t> out(kRecordHeaderSize + payload.size());
  std::copy(std::begin(kRecordMagic), std::end(kRecordMagic), out.begin());
  out[4] = kRecordFormatVersion;
  PutU32(&out[5], static_cast<std::uint32_t>(payload.size()));
  PutU32(&out[9], Crc32(payload));
  std::copy(payload.begin(), payload.end(), out.begin() + kRecordHeaderSize);
  return out;
}

std::span<const std::uint8_t> Unseal(std::span<const std::uint8_t> record, std::size_t maxBytes) {
  // Comes first so that an oversized record is refused before its checksum is computed.
  if (record.size() > maxBytes) {
    throw DecodeError(fmt::format("record is {} bytes, more than the {} allowed", record.size(), maxBytes));
  }
  // The fixed-offset reads below depend on this check. Exactly 13 bytes pass, as a record with an
  // empty payload.
  if (record.size() < kRecordHeaderSize) {
    throw DecodeError(fmt::format("record is {} bytes, too short for its {}-byte header", record.size(),
                                  kRecordHeaderSize));
  }
  if (!std::equal(std::begin(kRecordMagic), std::end(kRecordMagic), record.begin())) {
    throw DecodeError("record does not start with PTRL: not a Patrol record");
  }
  if (record[4] != kRecordFormatVersion) {
    throw DecodeError(fmt::format("record format version {} is not supported (this build reads {})",
                                  record[4], kRecordFormatVersion));
  }
  const std::span<const std::uint8_t> payload = record.subspan(kRecordHeaderSize);
  const std::uint32_t length = GetU32(record.subspan(5, 4));
  // Equality refuses both a cut-off record and extra trailing bytes: a 20-byte record has to
  // promise exactly 7.
  if (length != payload.size()) {
    throw DecodeError(
        fmt::format("record header promises {} payload bytes but {} follow", length, payload.size()));
  }
  const std::uint32_t stored = GetU32(record.subspan(9, 4));
  const std::uint32_t actual = Crc32(payload);
  if (stored != actual) {
    throw DecodeError(
        fmt::format("record checksum mismatch (stored {:08x}, computed {:08x})", stored, actual));
  }
  return payload;
}

}  // namespace engine::serialize
