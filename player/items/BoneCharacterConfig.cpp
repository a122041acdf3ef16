/*
 * Finds a bone's name by walking the table from the front.
 */
#include "player/items/BoneCharacterConfig.h"

std::string BoneCharacterConfig::GetNameBone(BoneCharacterType type) const {
  for (const BoneCharacterData& data : _boneDatas)
    if (data.BoneType() == type) return data.NameBone();
  return {};
}
