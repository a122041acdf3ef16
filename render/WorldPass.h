#pragma once
#include <array>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "render/InstancedMeshes.h"
#include "render/ShaderProgram.h"

namespace render {

// Everything the world pass draws this frame, gathered from the scene.
struct WorldDrawList {
  std::array<std::vector<Instance>, static_cast<std::size_t>(Primitive::Count)> byPrimitive;
  // The characters' opaque parts again, for their outline.
  std::array<std::vector<Instance>, static_cast<std::size_t>(Primitive::Count)> outlined;
  std::vector<Instance> shadows;      // soft discs on the ground under shadow casters
  std::vector<Instance> translucent;  // quads/discs with alpha (rings, particles), drawn last
  std::vector<Primitive> translucentKind;
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec3 sky{0.62f, 0.82f, 0.95f};
  void Clear();
};

// Flat-shaded lit primitives with a sun, a sky/ground ambient and distance fog; characters
// with a rim of light and a dark outline a couple of pixels wide, so they read on any ground.
class WorldPass {
 public:
  WorldPass();
  void Draw(const WorldDrawList& list, int width, int height);

 private:
  InstancedMeshes meshes_;
  std::unique_ptr<ShaderProgram> lit_;
  std::unique_ptr<ShaderProgram> shadow_;
  std::unique_ptr<ShaderProgram> outline_;
};

}  // namespace render
