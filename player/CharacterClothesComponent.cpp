/*
 * Moves colours between clothing pieces and their renderers: UpdateCloth paints a renderer with
 * its piece's first material, InitClothes stores the renderer's colour as the piece's only one.
 */
#include "player/CharacterClothesComponent.h"

void CharacterClothesComponent::UpdateCloth() {
  for (const ClothCharacterData& piece : _clothes) {
    engine::Renderer* cloth = piece.Cloth();
    if (!cloth || piece.Materials().empty()) continue;
    cloth->color = piece.Materials().front();
  }
}

void CharacterClothesComponent::InitClothes() {
  for (ClothCharacterData& piece : _clothes)
    if (engine::Renderer* cloth = piece.Cloth()) piece.SetMaterials({cloth->color});
}
