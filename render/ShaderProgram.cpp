/*
 * Builds a GL program from a vertex and a fragment source and sets its uniforms by name. The
 * constructor either leaves a linked program in id_ or throws, and the destructor deletes it; both
 * need a current GL context. The Set overloads write to the bound program, so Use must come first.
 */
#include "render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace render {
namespace {
// On success the caller owns the returned shader and must delete it.
GLuint Compile(GLenum kind, const char* source, const std::string& name) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    glDeleteShader(s);
    throw std::runtime_error("shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                             " does not compile: " + log);
  }
  return s;
}
}  // namespace

ShaderProgram::ShaderProgram(const char* vs, const char* fs, const std::string& name) {
  GLuint v = Compile(GL_VERTEX_SHADER, vs, name);
  GLuint f = Compile(GL_FRAGMENT_SHADER, fs, name);
  id_ = glCreateProgram();
  glAttachShader(id_, v);
  glAttachShader(id_, f);
  glLinkProgram(id_);
  // The shaders are still attached, so GL only marks them here and frees them together with the
  // program.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    // A constructor that throws never reaches the destructor, so the program is deleted here,
    // after its log is read.
    glDeleteProgram(id_);
    throw std::runtime_error("shader " + name + " does not link: " + log);
  }
}

ShaderProgram::~ShaderProgram() {
  if (id_) glDeleteProgram(id_);
}

void ShaderProgram::Use() const {
  glUseProgram(id_);
}
// GL_FALSE fits glm's column-by-column storage. A name that is no active uniform gives location
// -1, which GL ignores silently.
void ShaderProgram::Set(const char* u, const glm::mat4& m) const {
  glUniformMatrix4fv(glGetUniformLocation(id_, u), 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::Set(const char* u, const glm::vec2& v) const {
  glUniform2fv(glGetUniformLocation(id_, u), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* u, const glm::vec3& v) const {
  glUniform3fv(glGetUniformLocation(id_, u), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* u, const glm::vec4& v) const {
  glUniform4fv(glGetUniformLocation(id_, u), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* u, float f) const {
  glUniform1f(glGetUniformLocation(id_, u), f);
}

}  // namespace render
