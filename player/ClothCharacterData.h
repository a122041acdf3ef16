#pragma once
#include <vector>

#include <glm/vec4.hpp>

#include "engine/camera/Renderer.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

// One piece of a character's clothing and the look it takes in prison. A renderer draws
// one primitive in one material, its colour, so the material list holds colours and the
// renderer wears the first.
class ClothCharacterData {
 public:
  engine::Renderer* Cloth() const { return _cloth.Get(); }
  const std::vector<glm::vec4>& Materials() const { return _materials; }
  void SetMaterials(std::vector<glm::vec4> materials) { _materials = std::move(materials); }

  ENGINE_RECORD_FIELDS(_cloth, _materials)

 private:
  engine::Handle<engine::Renderer> _cloth;
  std::vector<glm::vec4> _materials;
};
