#pragma once
#include <string>
#include <utility>

#include "engine/core/Reflect.h"
#include "player/items/BoneCharacterType.h"

// One bone kind and the name its object has in the character models.
class BoneCharacterData {
 public:
  BoneCharacterData() = default;
  BoneCharacterData(BoneCharacterType type, std::string name) : _boneType(type), _nameBone(std::move(name)) {}

  BoneCharacterType BoneType() const { return _boneType; }
  const std::string& NameBone() const { return _nameBone; }

  ENGINE_RECORD_FIELDS(_boneType, _nameBone)

 private:
  BoneCharacterType _boneType = BoneCharacterType::None;
  std::string _nameBone;
};
