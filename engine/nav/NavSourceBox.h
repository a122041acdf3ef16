#pragma once
#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

// A box of level geometry the navigation mesh is baked from: `size` (full edge lengths)
// around `center`, both in the object's local space, so the object's position, rotation
// and scale all apply. Only boxes that are enabled on active objects when the mesh is
// baked count.
class NavSourceBox : public Component {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  ENGINE_FIELDS(Component, center, size)

  // Makes sure the navigation module exists, so loading a scene with level geometry bakes it.
  void OnEnable() override;

  virtual bool walkable() const = 0;
  // The eight corners in world space; bit 0 of the index picks +x, bit 1 +y, bit 2 +z.
  std::array<glm::vec3, 8> WorldCorners() const;
  // Empty when the box is usable; otherwise what is wrong, naming the object.
  std::string SettingsError() const;
};

}  // namespace engine
