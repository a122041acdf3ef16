#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "player/items/BoneCharacterData.h"

// The designers' table from bone kinds to bone names in the character models.
class BoneCharacterConfig : public engine::Asset {
 public:
  // The name of the first entry of that kind; empty when the table has none.
  std::string GetNameBone(BoneCharacterType type) const;

  const std::vector<BoneCharacterData>& BoneDatas() const { return _boneDatas; }
  void SetBoneDatas(std::vector<BoneCharacterData> datas) { _boneDatas = std::move(datas); }

  ENGINE_FIELDS(engine::Asset, _boneDatas)

 private:
  std::vector<BoneCharacterData> _boneDatas;
};
