/*
 * Escapes text byte by byte without decoding it, so a two-byte UTF-8 character comes out as two
 * \xNN groups.
 */
#include "engine/log/Quote.h"

namespace engine::log {

std::string Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Plain char may be signed, and a negative value would index kHex out of range. Byte 0x1b
    // gives digits 1 and 11, written as \x1b.
    const auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '\\':
        out += "\\\\";
        break;
      case '\'':
        out += "\\'";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte >= 0x20 && byte < 0x7f) {
          out += ch;
        } else {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xf];
        }
    }
  }
  return out;
}

std::string Quote(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return "'" + Escape(text) + "'";
  // Cutting before escaping means no escape is split; maxBytes counts input bytes, so the output
  // can be longer.
  return "'" + Escape(text.substr(0, maxBytes)) + "'... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine::log
