#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace render {

// The shapes the game builds everything from. Unit-sized: a box of 1 m, a sphere of
// diameter 1, a capsule and cylinder 1 wide and 2 tall (as the engine's primitives), a
// plane of 10 x 10 m, a quad of 1 x 1 m facing +z.
enum class Primitive : std::uint8_t { Box, Sphere, Capsule, Cylinder, Plane, Quad, Cone, Disc, Count };

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<std::uint32_t> indices;
};

// Low-poly on purpose: the look is flat-shaded and clean.
MeshData BuildPrimitive(Primitive p);

}  // namespace render
