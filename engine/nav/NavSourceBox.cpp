/*
 * Gives level boxes their world-space corners and checks that they are usable for baking.
 */
#include "engine/nav/NavSourceBox.h"

#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"

namespace engine {

void NavSourceBox::OnEnable() {
  // Called only for its side effect of making the module exist; the returned reference is not
  // needed.
  engine().Module<NavMesh>();
}

std::array<glm::vec3, 8> NavSourceBox::WorldCorners() const {
  const glm::mat4 world = transform().localToWorldMatrix();
  const glm::vec3 half = size * 0.5f;
  std::array<glm::vec3, 8> out{};
  for (int i = 0; i < 8; ++i) {
    // Each index bit picks a side: 5 is binary 101, so +x, -y, +z.
    const glm::vec3 local(center.x + ((i & 1) ? half.x : -half.x), center.y + ((i & 2) ? half.y : -half.y),
                          center.z + ((i & 4) ? half.z : -half.z));
    out[static_cast<std::size_t>(i)] = glm::vec3(world * glm::vec4(local, 1.0f));
  }
  return out;
}

std::string NavSourceBox::SettingsError() const {
  const std::string where = "navigation box on '" + gameObject().GetName() + "': ";
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(size[i]) || size[i] <= 0.0f)
      return where + "size must be finite and > 0 on every axis";
    if (!std::isfinite(center[i])) return where + "center must be finite";
  }
  // Finite size and center can still overflow or turn into NaN through the transform, so the
  // transformed corners are tested too.
  for (const glm::vec3& c : WorldCorners())
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z))
      return where + "its transform gives non-finite corners";
  return {};
}

}  // namespace engine
