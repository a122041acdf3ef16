#pragma once
#include <cstdint>
#include <span>

namespace engine::serialize {

// CRC-32 as in zlib and PNG (reflected polynomial 0xEDB88320). It catches every single-bit
// and every burst error up to 32 bits, which is what a damaged save file looks like.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace engine::serialize
