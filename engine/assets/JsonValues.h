#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace engine {

// A value of the wrong shape; the caller adds where it was (file, object, field).
class ValueError : public std::runtime_error {
 public:
  explicit ValueError(const std::string& message) : std::runtime_error(message) {}
};

// Conversions from content JSON to engine values, strict about shape and range so that a
// typo fails loudly instead of loading a zero.
class JsonValues {
 public:
  // How a value reads in a message: "big" (quoted), 12, true, null, an array, an object.
  static std::string Describe(const nlohmann::json& j);
  [[noreturn]] static void Expected(const char* what, const nlohmann::json& got);

  static bool Bool(const nlohmann::json& j);
  static std::int32_t Int(const nlohmann::json& j);
  static float Float(const nlohmann::json& j);
  static const std::string& String(const nlohmann::json& j);
  static glm::vec2 Vec2(const nlohmann::json& j);
  static glm::vec3 Vec3(const nlohmann::json& j);
  // Four numbers, or a colour "#RRGGBB" / "#RRGGBBAA".
  static glm::vec4 Vec4(const nlohmann::json& j);
  // Three Euler angles in degrees, or four numbers x, y, z, w.
  static glm::quat Quat(const nlohmann::json& j);
  // A vector or one number for all three axes.
  static glm::vec3 Scale(const nlohmann::json& j);

 private:
  template <int N>
  static void Numbers(const nlohmann::json& j, float* out, const char* what);
  static glm::vec4 Colour(const std::string& s);
};

}  // namespace engine
