#pragma once
#include <string>
#include <string_view>

namespace engine {

// Why an address must not be handed to the system, or an empty string when it may.
// Only absolute http:// and https:// addresses with a host pass: no other scheme (file:,
// javascript:, ...), no user information, no whitespace, control or non-ASCII bytes, no
// characters a URL cannot hold, well-formed percent escapes and port.
std::string UrlRejection(std::string_view url);

// The address as it may be shown in a log line: bytes that could drive a terminal are
// escaped as \xNN, and very long text is cut.
std::string UrlForLog(std::string_view url);

}  // namespace engine
