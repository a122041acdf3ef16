/*
 * Holds the picture size within its limits and reads a size from text. SetSize checks both sides
 * before storing either, so a throw leaves the old size intact, and it stores both before raising
 * Resized, so listeners already read the new values. ParseSize changes nothing; its caller has to
 * hand the result to SetSize.
 */
#include "engine/camera/Screen.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/log/Quote.h"

namespace engine {

namespace {

bool ValidSide(int v) {
  return v >= 1 && v <= Screen::kMaxSide;
}

// A whole run of decimal digits, nothing else (no sign, no spaces).
bool ParseSide(std::string_view digits, int& out) {
  // Six digits always fit an int, so the conversion cannot overflow; "999999" parses here and is
  // refused later by ValidSide.
  if (digits.empty() || digits.size() > 6) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  return result.ec == std::errc() && result.ptr == digits.data() + digits.size();
}

}  // namespace

void Screen::SetSize(int width, int height) {
  if (!ValidSide(width) || !ValidSide(height)) {
    throw std::invalid_argument("screen size " + std::to_string(width) + "x" + std::to_string(height) +
                                " is out of range (each side 1.." + std::to_string(kMaxSide) + ")");
  }
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Resized.Raise(width, height);
}

glm::ivec2 Screen::ParseSize(std::string_view text) {
  const auto fail = [&]() -> glm::ivec2 {
    throw std::invalid_argument("screen size " + log::Quote(text) +
                                " is not WIDTHxHEIGHT in pixels (each side 1.." + std::to_string(kMaxSide) +
                                ")");
  };
  // Splits at the first x only: "10x20x30" leaves "20x30" as the height, which fails the digit
  // check.
  const auto x = text.find_first_of("xX");
  if (x == std::string_view::npos) return fail();
  int w = 0;
  int h = 0;
  if (!ParseSide(text.substr(0, x), w) || !ParseSide(text.substr(x + 1), h)) return fail();
  if (!ValidSide(w) || !ValidSide(h)) return fail();
  return {w, h};
}

}  // namespace engine
