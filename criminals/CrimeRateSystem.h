#pragma once
#include <cstdint>

#include "engine/core/Routine.h"
#include "framework/states/GameSystem.h"

// Each district's crime rate. The whole city's crime is 100, shared equally between the
// districts; every arrest lowers its district by one step (its share over its spawn points),
// a new day begins with one criminal fewer per step lost, and every few working days crime
// creeps back. All of it is single-precision arithmetic.
class CrimeRateSystem : public Morvane::GameSystem {
 public:
  static constexpr float MAX_CRIME_RATE_LEVEL = 100.0f;
  static constexpr float MIN_CRIME_RATE_LEVEL = 50.0f;
  // Seconds after the start before surplus criminals go (the open regions have spawned by then).
  static constexpr float DELAY_REMOVE_CRIMINALS = 0.25f;
  // Seconds after that before the list at large forgets them.
  static constexpr float DELAY_FORGET_REMOVED = 0.1f;

  // The start of a day: the rise, the saved rates into the districts, the total, and the
  // removal of surplus criminals a moment later.
  void OnInit() override;

  // An arrest of GameData.PlayerInteractsWithEnemy: its district loses one step, never
  // going below 0.
  void CaughtCriminal();

  // A district's full share, T.
  float TotalCrimeRateOnePart() const { return _totalCrimeRateOnePart; }
  // The sum of every district's current rate.
  float TotalCrimeRateLevel() const { return _totalCrimeRateLevel; }

  // How many of a district's criminals a day starts without, for its rate c, its share t and
  // its n spawn points, with the single-precision rounding the game has always had (1.9999998
  // lost steps count as 1). At most `available`, never below 0.
  static std::int32_t CountCriminalsToRemove(float t, float c, std::int32_t n, std::int32_t available);

 private:
  void UpdateCrimeRate();
  void InitPartsLevel();
  void CalculateTotalCrimeRate();
  engine::Routine CalculateCountCriminalsBasedCrimeRate();

  float _totalCrimeRateOnePart = 0.0f;
  float _totalCrimeRateLevel = 0.0f;
};
