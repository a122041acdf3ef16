/*
 * Works out a whole record from one number and tells whether a given record still matches its
 * number. TornField takes the number from Money, lets FillRecord build the expected record and
 * compares the two field by field, so both rest on the same formulas. A field added to FillRecord
 * needs its own comparison in TornField, or a mismatch in it goes unnoticed.
 */
#include "SaveKillRecord.h"

#include <map>

namespace savekill {

void FillRecord(Morvane::PlayerData& record, std::int32_t sequence) {
  record.Money = sequence;
  record.IsFirstOpenGame = sequence % 2 == 1;
  // Quarter steps are exact in a float, so TornField can compare with !=: 1003 gives 0.75.
  record.CurrentExperince = static_cast<float>(sequence % 1000) * 0.25f;
  record.LevelPlayer = 1 + sequence % 50;
  record.TargetLevelPlayerEditSkin = sequence % 7;
  record.CurrentSkinPlayerIndex = sequence % 3;
  record.TargetCoughtCriminals = sequence % 13;
  record.DayWorking = sequence / 11;
  record.LastUpdateCrimeRateByDayWorking = sequence / 17;
  record.Level = sequence % 5;
  // The writer refills one record over and over; without this, save 4, which has no districts,
  // would keep the three of save 3.
  record.CrimeRatePartsLevel.clear();
  const PartLevelType districts[] = {PartLevelType::City, PartLevelType::Park, PartLevelType::Getto};
  // The remainder is at most 3, the size of the array.
  for (int i = 0; i < sequence % 4; ++i)
    record.CrimeRatePartsLevel[districts[i]] = static_cast<float>((sequence + i) % 100) / 100.0f;
}

std::string TornField(const Morvane::PlayerData& record) {
  Morvane::PlayerData expected;
  FillRecord(expected, record.Money);
  if (record.IsFirstOpenGame != expected.IsFirstOpenGame) return "IsFirstOpenGame";
  if (record.CurrentExperince != expected.CurrentExperince) return "CurrentExperince";
  if (record.LevelPlayer != expected.LevelPlayer) return "LevelPlayer";
  if (record.TargetLevelPlayerEditSkin != expected.TargetLevelPlayerEditSkin)
    return "TargetLevelPlayerEditSkin";
  if (record.CurrentSkinPlayerIndex != expected.CurrentSkinPlayerIndex) return "CurrentSkinPlayerIndex";
  if (record.TargetCoughtCriminals != expected.TargetCoughtCriminals) return "TargetCoughtCriminals";
  if (record.DayWorking != expected.DayWorking) return "DayWorking";
  if (record.LastUpdateCrimeRateByDayWorking != expected.LastUpdateCrimeRateByDayWorking)
    return "LastUpdateCrimeRateByDayWorking";
  if (record.Level != expected.Level) return "Level";
  if (record.CrimeRatePartsLevel != expected.CrimeRatePartsLevel) return "CrimeRatePartsLevel";
  return {};
}

}  // namespace savekill
