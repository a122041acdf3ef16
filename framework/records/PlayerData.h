#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialize/Archive.h"
#include "framework/records/BaseUpgrade.h"
#include "framework/records/PartLevelType.h"
#include "framework/records/RecordObject.h"

namespace Morvane {

// The player's progress: the one record that is saved. It is loaded at scene start, every
// system works on that same object, and each save writes it whole.
class PlayerData : public RecordObject {
 public:
  bool IsFirstOpenGame = false;
  std::int32_t Money = 0;
  float CurrentExperince = 0.0f;
  std::int32_t LevelPlayer = 1;
  std::int32_t TargetLevelPlayerEditSkin = 0;
  std::int32_t CurrentSkinPlayerIndex = 0;
  std::int32_t TargetCoughtCriminals = 0;
  std::int32_t DayWorking = 0;
  std::int32_t LastUpdateCrimeRateByDayWorking = 0;
  std::int32_t Level = 0;
  std::vector<std::shared_ptr<UPGRADE::BaseUpgrade>> Upgrades;
  std::map<PartLevelType, float> CrimeRatePartsLevel;

  ENGINE_FIELDS(RecordObject, IsFirstOpenGame, Money, CurrentExperince, LevelPlayer,
                TargetLevelPlayerEditSkin, CurrentSkinPlayerIndex, TargetCoughtCriminals, DayWorking,
                LastUpdateCrimeRateByDayWorking, Level, Upgrades, CrimeRatePartsLevel)

  template <class Archive>
  void serialize(Archive& archive) {
    archive(IsFirstOpenGame, Money, CurrentExperince, LevelPlayer, TargetLevelPlayerEditSkin,
            CurrentSkinPlayerIndex, TargetCoughtCriminals, DayWorking, LastUpdateCrimeRateByDayWorking, Level,
            Upgrades, CrimeRatePartsLevel);
  }

  // Empty when the record is one this game could have written; otherwise the first problem
  // found. A record read from storage is checked before the game trusts it.
  std::string Problem() const;
};

}  // namespace Morvane
