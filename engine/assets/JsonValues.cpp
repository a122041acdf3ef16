/*
 * Converts single JSON values to engine types, or throws ValueError with what was expected and
 * what was found. Each scalar conversion checks the kind and, for numbers, the range before
 * narrowing. Arrays for vectors, scales and rotations go through Numbers and from there through
 * Float, so each component obeys the same rules; colour strings take their own path. Nothing is
 * kept between calls.
 */
#include "engine/assets/JsonValues.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

std::string JsonValues::Describe(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return j.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::string: {
      const auto& s = j.get_ref<const std::string&>();
      // The cut counts bytes and can split a UTF-8 character, so the dump below replaces invalid
      // bytes where the strict mode would throw.
      std::string shown = s.size() > 40 ? s.substr(0, 40) + "..." : s;
      return nlohmann::json(shown).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    case nlohmann::json::value_t::array:
      return "an array of " + std::to_string(j.size());
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return j.dump();  // numbers; containers are never dumped (they may nest deeply)
  }
}

void JsonValues::Expected(const char* what, const nlohmann::json& got) {
  throw ValueError(std::string("expected ") + what + ", got " + Describe(got));
}

bool JsonValues::Bool(const nlohmann::json& j) {
  if (!j.is_boolean()) Expected("true or false", j);
  return j.get<bool>();
}

std::int32_t JsonValues::Int(const nlohmann::json& j) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  // Tested first because is_number_integer is also true for unsigned values. Comparing before the
  // cast matters: 3000000000 exceeds 2147483647 and is refused instead of wrapping to a negative
  // number.
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(hi)) Expected("a 32-bit integer", j);
    return static_cast<std::int32_t>(u);
  }
  if (j.is_number_integer()) {
    const auto i = j.get<std::int64_t>();
    if (i < lo || i > hi) Expected("a 32-bit integer", j);
    return static_cast<std::int32_t>(i);
  }
  if (j.is_number_float()) {
    // 3.0 is a whole number written by a tool; 3.5 is a mistake.
    const double d = j.get<double>();
    // The range is checked while the value is still a double, since casting one that does not fit
    // is undefined. 1e10 is whole but too large, so it ends in the error below, as 3.5 does.
    if (std::isfinite(d) && std::floor(d) == d && d >= lo && d <= hi) return static_cast<std::int32_t>(d);
  }
  Expected("an integer", j);
}

float JsonValues::Float(const nlohmann::json& j) {
  if (!j.is_number()) Expected("a number", j);
  const double d = j.get<double>();
  // Checked as a double before narrowing: 1e39 is a valid double but beyond the float maximum of
  // about 3.4e38.
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    Expected("a number in the range of a float", j);
  return static_cast<float>(d);
}

// The reference points into `j` and is valid only as long as that value lives unchanged.
const std::string& JsonValues::String(const nlohmann::json& j) {
  if (!j.is_string()) Expected("a string", j);
  return j.get_ref<const std::string&>();
}

// The array must have exactly N elements and `out` room for N floats. On a throw `out` may be
// partly filled.
template <int N>
void JsonValues::Numbers(const nlohmann::json& j, float* out, const char* what) {
  if (!j.is_array() || j.size() != static_cast<std::size_t>(N)) Expected(what, j);
  for (int i = 0; i < N; ++i) {
    const auto& e = j[static_cast<std::size_t>(i)];
    // Checked ahead of Float so the message can name the position: [1, "a", 3] reports element 1.
    if (!e.is_number())
      throw ValueError(std::string("expected ") + what + ", but element " + std::to_string(i) + " is " +
                       Describe(e));
    out[i] = Float(e);
  }
}

glm::vec2 JsonValues::Vec2(const nlohmann::json& j) {
  float f[2];
  Numbers<2>(j, f, "an array of 2 numbers");
  return {f[0], f[1]};
}

glm::vec3 JsonValues::Vec3(const nlohmann::json& j) {
  float f[3];
  Numbers<3>(j, f, "an array of 3 numbers");
  return {f[0], f[1], f[2]};
}

// Vec4 has already checked the leading '#' and a length of 7 or 9; the indexing below depends on
// it.
glm::vec4 JsonValues::Colour(const std::string& s) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  float parts[4] = {0, 0, 0, 1};
  // Length 7 gives 3 pairs and leaves alpha at its preset 1; length 9 gives 4. "#FF8000" becomes
  // 1, 128/255 (about 0.502), 0, 1.
  const std::size_t count = (s.size() - 1) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const int hi = hex(s[1 + 2 * i]);
    const int lo = hex(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) throw ValueError("bad colour \"" + s + "\": expected hex digits");
    parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

glm::vec4 JsonValues::Vec4(const nlohmann::json& j) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    // The empty test must come before s[0]. Short forms such as "#FFF" are refused by length.
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9))
      Expected("4 numbers or a colour \"#RRGGBB\" / \"#RRGGBBAA\"", j);
    return Colour(s);
  }
  float f[4];
  Numbers<4>(j, f, "4 numbers or a colour \"#RRGGBB\" / \"#RRGGBBAA\"");
  return {f[0], f[1], f[2], f[3]};
}

glm::quat JsonValues::Quat(const nlohmann::json& j) {
  const char* what = "3 Euler angles in degrees or 4 numbers x, y, z, w";
  if (j.is_array() && j.size() == 3) return Transform::FromEuler(Vec3(j));
  if (!j.is_array() || j.size() != 4) Expected(what, j);
  float f[4];
  Numbers<4>(j, f, what);
  // The constructor call passes w first, while the JSON has it last.
  const glm::quat q(f[3], f[0], f[1], f[2]);
  const float len = glm::length(q);
  // Written as a negated comparison so that a NaN length fails too; the second test catches a
  // length that overflowed.
  if (!(len > 1e-6f) || !std::isfinite(len))
    throw ValueError("a rotation quaternion cannot have zero length");
  // Unit quaternions (written by the engine) come back bit for bit; others are normalised.
  return std::fabs(len - 1.0f) < 1e-5f ? q : q / len;
}

glm::vec3 JsonValues::Scale(const nlohmann::json& j) {
  // One number is spread over all axes: 2 gives (2, 2, 2).
  if (j.is_number()) return glm::vec3(Float(j));
  if (!j.is_array()) Expected("an array of 3 numbers or one number", j);
  return Vec3(j);
}

}  // namespace engine
