/*
 * Keeps a crime rate per district in two places, the save and the live district, and moves both
 * together. OnInit's order matters: the share per district comes first since everything else
 * divides or compares by it, then the rise changes the saved rates, then these are copied into the
 * districts, and only then are they summed. A delayed routine turns the lost rate into criminals
 * taken off the map. During the day CaughtCriminal lowers both copies and sums again.
 */
#include "criminals/CrimeRateSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "criminals/EnemyBaseFSM.h"
#include "criminals/PartLevelComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Returns the first live district of the type in list order, or null when there is none.
PartLevelComponent* FirstDistrict(const Morvane::GameData& game, PartLevelType type) {
  for (const engine::Handle<PartLevelComponent>& district : game.PartsLevel)
    if (PartLevelComponent* d = district.Get(); d && d->PartLevelType() == type) return d;
  return nullptr;
}

}  // namespace

void CrimeRateSystem::OnInit() {
  // Four districts give a share of 25 each. This is both the starting rate and the ceiling of a
  // district.
  _totalCrimeRateOnePart = MAX_CRIME_RATE_LEVEL / static_cast<float>(game->PartsLevel.size());
  UpdateCrimeRate();
  InitPartsLevel();
  CalculateTotalCrimeRate();
  StartRoutine(CalculateCountCriminalsBasedCrimeRate());
}

void CrimeRateSystem::UpdateCrimeRate() {
  if (player->DayWorking - player->LastUpdateCrimeRateByDayWorking < config->UpdateCrimeRateWorkingDay())
    return;
  // A calm city needs no rise. The total is only summed after the rise, so at this point of
  // a start it is still 0 and never holds the rise back.
  if (_totalCrimeRateLevel >= MIN_CRIME_RATE_LEVEL) return;
  // The interval is counted from the last rise. With an interval of 3 and a last rise on day 4,
  // days 5 and 6 return above, and day 7 raises the rates and becomes the new mark.
  player->LastUpdateCrimeRateByDayWorking = player->DayWorking;
  const float t = _totalCrimeRateOnePart;
  const float rise = t / static_cast<float>(game->PartsLevel.size());
  for (const engine::Handle<PartLevelComponent>& handle : game->PartsLevel) {
    PartLevelComponent* district = handle.Get();
    if (!district) continue;
    // A district the save has never seen starts at its full share in the load below.
    auto saved = player->CrimeRatePartsLevel.find(district->PartLevelType());
    if (saved == player->CrimeRatePartsLevel.end()) continue;
    const float raised = saved->second + rise;
    // A rise that would pass the full share is left out whole, not cut to fit. With four districts
    // t is 25 and the rise 6.25: a rate of 18.75 goes to 25, while 20 would reach 26.25 and stays
    // at 20.
    if (raised <= t) saved->second = raised;
  }
}

void CrimeRateSystem::InitPartsLevel() {
  for (const engine::Handle<PartLevelComponent>& handle : game->PartsLevel) {
    PartLevelComponent* district = handle.Get();
    if (!district) continue;
    // try_emplace leaves an existing entry alone, so a saved rate survives and only a new district
    // gets the full share.
    auto [saved, added] =
        player->CrimeRatePartsLevel.try_emplace(district->PartLevelType(), _totalCrimeRateOnePart);
    (void)added;
    district->StartCrimeRate = saved->second;
    district->CurrentCrimeRate = saved->second;
  }
}

void CrimeRateSystem::CalculateTotalCrimeRate() {
  _totalCrimeRateLevel = 0.0f;
  for (const engine::Handle<PartLevelComponent>& handle : game->PartsLevel)
    if (const PartLevelComponent* district = handle.Get()) _totalCrimeRateLevel += district->CurrentCrimeRate;
}

std::int32_t CrimeRateSystem::CountCriminalsToRemove(float t, float c, std::int32_t n,
                                                     std::int32_t available) {
  const float points = static_cast<float>(n);
  const float step = t / points;
  // With t = 25, n = 5 and c = 15 a step is 5 and 2 steps are lost, so two criminals go, or one if
  // only one is available.
  const float lost = (t - c) / step;
  // Taking n away and adding it back rounds the quotient to the precision of a number of n's
  // size: 0.99999988 lost steps become 1, while 1.9999998 stays below 2 and truncates to 1.
  const float shifted = lost - points;
  const float k = shifted + points;
  if (!(k >= 1.0f)) return 0;  // NaN included
  // Compared as floats before the cast, because converting a float too large for the integer type
  // is undefined. An infinite k also ends here.
  if (k >= static_cast<float>(available)) return std::max(available, 0);
  return static_cast<std::int32_t>(k);
}

engine::Routine CrimeRateSystem::CalculateCountCriminalsBasedCrimeRate() {
  co_await engine::WaitForSeconds{DELAY_REMOVE_CRIMINALS};
  std::vector<engine::Handle<EnemyBaseFSM>> removed;
  for (const engine::Handle<PartLevelComponent>& handle : game->PartsLevel) {
    PartLevelComponent* district = handle.Get();
    if (!district) continue;
    // Gathered into a list of its own first, because the cap needs to know how many of the
    // district's criminals are at large. The first k in the order of EnemysFree are the ones to
    // go.
    std::vector<EnemyBaseFSM*> list;
    for (const engine::Handle<EnemyBaseFSM>& free : game->EnemysFree)
      if (EnemyBaseFSM* criminal = free.Get();
          criminal && criminal->PartLevelType() == district->PartLevelType())
        list.push_back(criminal);
    if (list.empty()) continue;
    const std::int32_t k =
        CountCriminalsToRemove(_totalCrimeRateOnePart, district->CurrentCrimeRate, district->CountPointsSpawn,
                               static_cast<std::int32_t>(list.size()));
    for (std::int32_t i = 0; i < k; ++i) {
      engine().Destroy(list[static_cast<std::size_t>(i)]->gameObject());
      // Remembered by handle, since the raw pointers in list must not be used after the next wait.
      removed.emplace_back(list[static_cast<std::size_t>(i)]);
    }
  }
  co_await engine::WaitForSeconds{DELAY_FORGET_REMOVED};
  // Their destruction has taken effect by now, so they read as gone.
  std::erase_if(game->EnemysFree, [&](const engine::Handle<EnemyBaseFSM>& h) {
    return !h.Get() || std::find(removed.begin(), removed.end(), h) != removed.end();
  });
}

void CrimeRateSystem::CaughtCriminal() {
  EnemyBaseFSM* criminal = game->PlayerInteractsWithEnemy.Get();
  if (!criminal) return;
  const PartLevelType type = criminal->PartLevelType();
  PartLevelComponent* district = FirstDistrict(*game, type);
  if (!district) return;
  const float step = _totalCrimeRateOnePart / static_cast<float>(district->CountPointsSpawn);
  // The entry exists already for each live district, as InitPartsLevel made it at the start.
  float& saved = player->CrimeRatePartsLevel[type];
  saved -= step;
  district->CurrentCrimeRate -= step;
  // Both copies were equal at the start and fall by the same step, so one test serves for both. A
  // rate of 3 with a step of 5 becomes -2 and is set to 0 in the district and in the save.
  if (district->CurrentCrimeRate < 0.0f) {
    saved = 0.0f;
    district->CurrentCrimeRate = 0.0f;
  }
  CalculateTotalCrimeRate();
}
