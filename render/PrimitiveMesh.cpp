/*
 * Generates the vertices, normals and triangle indices of the basic shapes on the CPU.
 * BuildPrimitive picks a builder and its dimensions, and the builders append to a MeshData whose
 * positions and normals run in parallel. Triangles are wound counter-clockwise as seen from the
 * side their normals point to, and new ones must keep to that.
 */
#include "render/PrimitiveMesh.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace render {
namespace {

// Corners go counter-clockwise as seen from the tip of n. Each quad has its own four vertices, so
// edges stay sharp; with 4 vertices already present the indices are 4, 5, 6 and 4, 6, 7.
void AddQuad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  for (const glm::vec3& p : {a, b, c, d}) {
    m.positions.push_back(p);
    m.normals.push_back(n);
  }
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData Box() {
  MeshData m;
  const float h = 0.5f;
  AddQuad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
  AddQuad(m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
  AddQuad(m, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
  AddQuad(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
  AddQuad(m, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
  AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
  return m;
}

// A sphere-like surface of rings; `stretch` lifts the upper half and lowers the lower half
// by that much, which turns a sphere into a capsule.
MeshData Rings(float radius, float stretch, int segments, int rings) {
  MeshData m;
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    const float phi = v * glm::pi<float>();
    const float y = std::cos(phi) * radius;
    const float ring = std::sin(phi) * radius;
    // With 10 rings, rows 0 to 5 move up and 6 to 10 down, so the band between rows 5 and 6
    // becomes the capsule's body. Radius 0.5 and stretch 0.5 give a height of 2.
    const float offset = (r <= rings / 2) ? stretch : -stretch;
    // The first column is repeated at the full turn, so 16 segments make 17 vertices a row; stride
    // below counts on it.
    for (int s = 0; s <= segments; ++s) {
      const float theta = static_cast<float>(s) / static_cast<float>(segments) * glm::two_pi<float>();
      const glm::vec3 n(std::cos(theta) * std::sin(phi), std::cos(phi), std::sin(theta) * std::sin(phi));
      m.positions.emplace_back(std::cos(theta) * ring, y + offset, std::sin(theta) * ring);
      m.normals.push_back(glm::normalize(n));
    }
  }
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const std::uint32_t a = r * stride + s, b = a + stride;
      m.indices.insert(m.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  return m;
}

// Builds a cylinder, or a cone when topRadius is 0. The height must not be zero, as the slope
// divides by it.
MeshData Cylinder(float bottomRadius, float topRadius, float height, int segments) {
  MeshData m;
  const float h = height * 0.5f;
  for (int s = 0; s < segments; ++s) {
    const float t0 = static_cast<float>(s) / static_cast<float>(segments) * glm::two_pi<float>();
    const float t1 = static_cast<float>(s + 1) / static_cast<float>(segments) * glm::two_pi<float>();
    const glm::vec3 d0(std::cos(t0), 0, std::sin(t0)), d1(std::cos(t1), 0, std::sin(t1));
    // Tilts the side normal upwards when the top is narrower: the cone's 0.5 to 0 over height 1
    // gives 0.5, a straight cylinder 0.
    const float slope = (bottomRadius - topRadius) / height;
    const glm::vec3 n = glm::normalize(glm::vec3((d0.x + d1.x) * 0.5f, slope, (d0.z + d1.z) * 0.5f));
    AddQuad(m, d1 * bottomRadius + glm::vec3(0, -h, 0), d0 * bottomRadius + glm::vec3(0, -h, 0),
            d0 * topRadius + glm::vec3(0, h, 0), d1 * topRadius + glm::vec3(0, h, 0), n);
    // Read after AddQuad has added its four vertices, so it points at the cap vertices that
    // follow.
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (const glm::vec3& p :
         {glm::vec3(0, h, 0), d0 * topRadius + glm::vec3(0, h, 0), d1 * topRadius + glm::vec3(0, h, 0)}) {
      m.positions.push_back(p);
      m.normals.emplace_back(0, 1, 0);
    }
    for (const glm::vec3& p : {glm::vec3(0, -h, 0), d1 * bottomRadius + glm::vec3(0, -h, 0),
                               d0 * bottomRadius + glm::vec3(0, -h, 0)}) {
      m.positions.push_back(p);
      m.normals.emplace_back(0, -1, 0);
    }
    // Top cap first, then the bottom one; the swapped last two indices make them face up and down.
    m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base + 3, base + 5, base + 4});
  }
  return m;
}

MeshData Disc(int segments) {
  MeshData m;
  m.positions.emplace_back(0, 0, 0);
  m.normals.emplace_back(0, 1, 0);
  for (int s = 0; s <= segments; ++s) {
    const float t = static_cast<float>(s) / static_cast<float>(segments) * glm::two_pi<float>();
    m.positions.emplace_back(std::cos(t) * 0.5f, 0, std::sin(t) * 0.5f);
    m.normals.emplace_back(0, 1, 0);
  }
  // The rim's start is stored again at its end, so the last triangle may use s + 1 without
  // wrapping round.
  for (std::uint32_t s = 1; s <= static_cast<std::uint32_t>(segments); ++s)
    m.indices.insert(m.indices.end(), {0u, s + 1, s});
  return m;
}

}  // namespace

// Dimensions are in model units, so changing one resizes whatever is drawn with that shape.
MeshData BuildPrimitive(Primitive p) {
  switch (p) {
    case Primitive::Box:
      return Box();
    case Primitive::Sphere:
      return Rings(0.5f, 0.0f, 16, 10);
    case Primitive::Capsule:
      return Rings(0.5f, 0.5f, 16, 10);
    case Primitive::Cylinder:
      return Cylinder(0.5f, 0.5f, 2.0f, 16);
    case Primitive::Cone:
      return Cylinder(0.5f, 0.0f, 1.0f, 16);
    case Primitive::Disc:
      return Disc(24);
    case Primitive::Plane: {
      MeshData m;
      AddQuad(m, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {-5, 0, -5}, {0, 1, 0});
      return m;
    }
    case Primitive::Quad: {
      MeshData m;
      AddQuad(m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, 1});
      return m;
    }
    case Primitive::Count:
      break;
  }
  // Count and values outside the enum get a box, so the result always has geometry.
  return Box();
}

}  // namespace render
