#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Text from a file or the command line, made safe to show in a message: control bytes and
// bytes outside ASCII become escapes (\x1b, \n, ...), so a hostile file cannot drive the
// player's terminal, and a long value is cut so the message stays one readable line.
namespace engine::log {

// Every byte printable: \\ and \' for the backslash and quote, \n \r \t, \xNN for the rest.
std::string Escape(std::string_view text);

// Escape(text) in single quotes. Text longer than `maxBytes` is cut there, followed by
// "... (N bytes)" so the reader knows there was more.
std::string Quote(std::string_view text, std::size_t maxBytes = 40);

}  // namespace engine::log
