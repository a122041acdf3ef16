#pragma once
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace render {

// A linked GLSL 330 program; compile and link errors throw with the driver's log.
class ShaderProgram {
 public:
  ShaderProgram(const char* vertexSource, const char* fragmentSource, const std::string& name);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const;
  void Set(const char* uniform, const glm::mat4& m) const;
  void Set(const char* uniform, const glm::vec2& v) const;
  void Set(const char* uniform, const glm::vec3& v) const;
  void Set(const char* uniform, const glm::vec4& v) const;
  void Set(const char* uniform, float f) const;

 private:
  unsigned id_ = 0;
};

}  // namespace render
