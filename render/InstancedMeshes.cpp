/*
 * Keeps each primitive's mesh on the GPU and draws many copies of it with one instanced call. The
 * constructor records buffers and attribute layout in one vertex array per primitive, so Draw only
 * has to refill the instance buffer. Creation, drawing and destruction all need the GL context
 * current.
 */
#include "render/InstancedMeshes.h"

#include <epoxy/gl.h>

namespace render {
namespace {

// A static buffer of vec3s bound to vertex attribute `location` of the bound array.
GLuint UploadVec3s(GLuint location, const std::vector<glm::vec3>& values) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(glm::vec3)), values.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
  return buffer;
}

}  // namespace

InstancedMeshes::InstancedMeshes() {
  // The index doubles as the Primitive value, and Draw looks meshes up the same way.
  for (std::size_t i = 0; i < meshes_.size(); ++i) {
    const MeshData data = BuildPrimitive(static_cast<Primitive>(i));
    Gpu& g = meshes_[i];
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    g.vbo = UploadVec3s(0, data.positions);
    g.nbo = UploadVec3s(1, data.normals);
    glGenBuffers(1, &g.ibo);
    // The vertex array remembers this binding, so it must happen while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    g.indexCount = static_cast<int>(data.indices.size());
    // Per-instance model matrix (4 columns), colour and style.
    glGenBuffers(1, &g.instances);
    glBindBuffer(GL_ARRAY_BUFFER, g.instances);
    // Locations 2 to 5 are the matrix columns, 6 the colour and 7 the style, at byte offset 5 * 16
    // = 80. Instance must stay six packed vec4s.
    for (GLuint c = 0; c < 6; ++c) {
      glEnableVertexAttribArray(2 + c);
      glVertexAttribPointer(
          2 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(c * sizeof(glm::vec4))));
      glVertexAttribDivisor(2 + c, 1);
    }
    glBindVertexArray(0);
  }
}

InstancedMeshes::~InstancedMeshes() {
  for (Gpu& g : meshes_) {
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.nbo);
    glDeleteBuffers(1, &g.ibo);
    glDeleteBuffers(1, &g.instances);
    glDeleteVertexArrays(1, &g.vao);
  }
}

void InstancedMeshes::Draw(Primitive p, const std::vector<Instance>& instances) {
  if (instances.empty()) return;
  Gpu& g = meshes_[static_cast<std::size_t>(p)];
  glBindVertexArray(g.vao);
  // The vertex array does not restore this binding, so it is made again for the upload.
  glBindBuffer(GL_ARRAY_BUFFER, g.instances);
  const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(Instance));
  if (instances.size() > g.capacity) {
    // Doubling avoids reallocating at each small rise: 10 instances reserve room for 20. The
    // buffer keeps its name, so the attribute setup stays valid.
    g.capacity = instances.size() * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.capacity * sizeof(Instance)), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
  glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(instances.size()));
  glBindVertexArray(0);
}

}  // namespace render
