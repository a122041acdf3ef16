#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The frame around every serialized record, so a damaged or foreign blob is recognised before
// cereal ever sees it:
//   "PTRL" | version (1 byte) | payload length (u32 LE) | CRC-32 of payload (u32 LE) | payload
namespace engine::serialize {

inline constexpr std::uint8_t kRecordMagic[4] = {'P', 'T', 'R', 'L'};
inline constexpr std::uint8_t kRecordFormatVersion = 1;
inline constexpr std::size_t kRecordHeaderSize = 13;
// Saves are a few kilobytes; anything near this is not ours.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

std::vector<std::uint8_t> Seal(std::span<const std::uint8_t> payload);

// The payload inside `record`, after checking size cap, magic, version, length and checksum.
// Throws DecodeError naming the first check that failed. The span points into `record`.
std::span<const std::uint8_t> Unseal(std::span<const std::uint8_t> record,
                                     std::size_t maxBytes = kMaxRecordBytes);

}  // namespace engine::serialize
