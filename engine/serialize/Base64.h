#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 (RFC 4648 section 4): '+' and '/', '=' padding, no line breaks.
namespace engine::serialize {

std::string Encode(std::span<const std::uint8_t> bytes);

// Strict: only the canonical encoding of some byte string is accepted. Anything else (a
// character outside the alphabet, whitespace, a length that is not a multiple of 4, padding
// anywhere but the end, too much padding, or set bits that padding should have cleared) gives
// nullopt. Lenient decoders silently stop at the first bad character, which turns a damaged
// save into a shorter, different one.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

// Characters Encode produces for `bytes` bytes.
constexpr std::size_t Base64Length(std::size_t bytes) {
  return (bytes + 2) / 3 * 4;
}

}  // namespace engine::serialize
