#pragma once
#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "render/PrimitiveMesh.h"

namespace render {

// How an instance is lit: the world as it is, a character picked out from the ground with a
// rim of light and an outline, or a glow (sparks, stars) in its own colour, unshaded.
enum class Look : int { World = 0, Character = 1, Glow = 2 };

struct Instance {
  glm::mat4 model;
  glm::vec4 color;
  glm::vec4 style{0.0f};  // x: the Look
};

// One GPU mesh per primitive and one instance buffer each: every object sharing a shape is
// drawn in a single call.
class InstancedMeshes {
 public:
  InstancedMeshes();
  ~InstancedMeshes();
  InstancedMeshes(const InstancedMeshes&) = delete;
  InstancedMeshes& operator=(const InstancedMeshes&) = delete;

  void Draw(Primitive p, const std::vector<Instance>& instances);

 private:
  struct Gpu {
    unsigned vao = 0, vbo = 0, nbo = 0, ibo = 0, instances = 0;
    int indexCount = 0;
    std::size_t capacity = 0;
  };
  std::array<Gpu, static_cast<std::size_t>(Primitive::Count)> meshes_{};
};

}  // namespace render
