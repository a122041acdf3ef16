/*
 * Decides whether an address may be opened and makes addresses printable for the log. UrlRejection
 * goes from the whole to the parts: length, then each character, then the scheme, then host and
 * port through CheckAuthority and CheckPort. The checks return a reason, and an empty string means
 * accepted. Nothing is decoded or rewritten along the way.
 */
#include "engine/services/UrlCheck.h"

#include <cctype>
#include <cstdio>
#include <string_view>

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 8192;

bool IsHex(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// Spelled out as ASCII ranges, so the result does not depend on the locale.
bool IsAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c);
}

// Unreserved, reserved and '%' (RFC 3986); everything else has to be escaped.
bool IsUrlChar(char c) {
  if (IsAlnum(c)) return true;
  constexpr std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,;=%";
  return kAllowed.find(c) != std::string_view::npos;
}

// Only `text` is lowered, so `prefix` has to be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

std::string CheckPort(std::string_view port) {
  // Five digits at most keep the value below 100000, so the sum cannot overflow; 65536 gets past
  // this line and is caught by the range check.
  if (port.empty() || port.size() > 5) return "the port must be a number from 1 to 65535";
  unsigned value = 0;
  for (char c : port) {
    if (!IsDigit(c)) return "the port must be a number from 1 to 65535";
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value == 0 || value > 65535) return "the port must be a number from 1 to 65535";
  return {};
}

std::string CheckAuthority(std::string_view authority) {
  if (authority.empty()) return "the address has no host";
  // Has to precede the split at the colon: in "user:pw@host" the first colon does not start a
  // port.
  if (authority.find('@') != std::string_view::npos) return "user information in the address is not accepted";
  std::string_view host = authority;
  std::string_view rest;
  if (authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return "an IPv6 host is missing its ']'";
    // For "[::1]:80" the bracket closes at index 4, so the host is the 3 characters "::1" and rest
    // is ":80".
    host = authority.substr(1, close - 1);
    if (host.empty()) return "the address has no host";
    for (char c : host)
      if (!IsHex(c) && c != ':' && c != '.') return "the IPv6 host is malformed";
    rest = authority.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return "unexpected text after the IPv6 host";
  } else {
    // Splits at the first colon; a second one lands in the port and fails its digit check.
    const std::size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string_view::npos) rest = authority.substr(colon);
    if (host.empty()) return "the address has no host";
    if (host.front() == '-' || host.front() == '.') return "the host name is malformed";
    for (char c : host)
      if (!IsAlnum(c) && c != '-' && c != '.') return "the host name is malformed";
  }
  // rest begins with the colon here. "host:" leaves an empty port, which is refused.
  if (!rest.empty()) return CheckPort(rest.substr(1));
  return {};
}

}  // namespace

std::string UrlRejection(std::string_view url) {
  if (url.empty()) return "the address is empty";
  if (url.size() > kMaxUrlLength) return "the address is too long";
  for (std::size_t i = 0; i < url.size(); ++i) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and match
    // the control-character test.
    const auto byte = static_cast<unsigned char>(url[i]);
    if (byte <= 0x20 || byte == 0x7f) return "the address contains whitespace or a control character";
    if (byte >= 0x80) return "the address contains a non-ASCII byte (it must be percent-encoded)";
    if (!IsUrlChar(url[i]))
      return std::string("the address contains '") + url[i] + "', which a URL cannot hold";
    // The bounds test comes first so the two digits are never read past the end; an address ending
    // in "%4" is refused by it.
    if (url[i] == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2])))
      return "the address has a malformed percent escape";
  }
  std::size_t schemeLength = 0;
  if (StartsWithNoCase(url, "https://"))
    schemeLength = 8;
  else if (StartsWithNoCase(url, "http://"))
    schemeLength = 7;
  else
    return "only http:// and https:// addresses are opened";
  const std::string_view afterScheme = url.substr(schemeLength);
  // Without a path, query or fragment the search yields npos and substr takes the whole remainder.
  const std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
  return CheckAuthority(authority);
}

std::string UrlForLog(std::string_view url) {
  // Counts input bytes, not output: an escaped byte takes four characters, so the text can reach
  // 800 plus the dots.
  constexpr std::size_t kShown = 200;
  std::string out;
  for (std::size_t i = 0; i < url.size() && i < kShown; ++i) {
    const auto byte = static_cast<unsigned char>(url[i]);
    // The backslash is escaped as well, so a literal "\x0a" in the address cannot be mistaken for
    // an escaped newline.
    if (byte < 0x20 || byte >= 0x7f || byte == '\\') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", byte);
      out += buf;
    } else {
      out += url[i];
    }
  }
  if (url.size() > kShown) out += "...";
  return out;
}

}  // namespace engine
