/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time, through a
 * 24-bit group held in an integer. Encode indexes the alphabet directly, while Decode looks
 * symbols up in a reverse table built from it at compile time. A bad group ends decoding with no
 * partial output.
 */
#include "engine/serialize/Base64.h"

#include <array>

namespace engine::serialize {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeReverse() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kInvalid);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return table;
}

constexpr std::array<std::uint8_t, 256> kReverse = MakeReverse();

std::uint8_t Value(char c) {
  // The cast matters where char is signed: a byte above 127 would otherwise index outside the
  // table.
  return kReverse[static_cast<unsigned char>(c)];
}

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve(Base64Length(bytes.size()));
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n =
        (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 1) {
    const std::uint32_t n = std::uint32_t{bytes[i]} << 16;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  // The length is a multiple of 4 here, so non-empty text has at least 4 characters and size() - 2
  // stays in range.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const std::size_t symbols = last ? 4 - padding : 4;
    std::uint32_t n = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      std::uint8_t v = 0;
      if (k < symbols) {
        v = Value(text[i + k]);
        if (v == kInvalid) return std::nullopt;  // also catches '=' before the padding
      }
      // Padding shifts in as zero, which keeps the bytes at fixed positions: "TQ==" gives 19, 16,
      // 0, 0, so n is 0x4D0000 and one byte, 0x4D, comes out.
      n = (n << 6) | v;
    }
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    if (symbols >= 3) out.push_back(static_cast<std::uint8_t>(n >> 8));
    if (symbols == 4) out.push_back(static_cast<std::uint8_t>(n));
    // The bits of the last symbol that no output byte uses must be zero, or two different
    // texts would decode to the same bytes.
    if (symbols == 2 && (n & 0xFFFF) != 0) return std::nullopt;
    // "TWF=" is refused here: F is 5, which leaves 0x40 in the unused low byte, while "TWE="
    // leaves zero.
    if (symbols == 3 && (n & 0xFF) != 0) return std::nullopt;
  }
  return out;
}

}  // namespace engine::serialize
