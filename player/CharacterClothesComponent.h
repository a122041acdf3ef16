#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "player/ClothCharacterData.h"

// Sits on a criminal's body model and knows how that model dresses once arrested.
class CharacterClothesComponent : public engine::Component {
 public:
  const std::vector<ClothCharacterData>& Clothes() const { return _clothes; }

  // Puts every piece into its prison materials, in order. An entry without a renderer or
  // without materials is left as it is.
  void UpdateCloth();
  // A designer's starting point: every entry takes its renderer's current material.
  void InitClothes();

  ENGINE_FIELDS(engine::Component, _clothes)

 private:
  std::vector<ClothCharacterData> _clothes;
};
