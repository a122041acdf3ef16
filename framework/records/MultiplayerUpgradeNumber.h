#pragma once
#include <cstdint>

#include "engine/core/Reflect.h"

// The price growth of one upgrade: each purchase adds price times the current factor, and the
// factor drops step-wise down to a floor. Everything here is saved with the upgrade.
class MultiplayerUpgradeNumber {
 public:
  MultiplayerUpgradeNumber() = default;
  MultiplayerUpgradeNumber(float multiplierMeaning_, float multiplierDecreasesNumber_,
                           std::int32_t updateMeaningMultiplayerCount_, float minMultiplierMeaning_)
      : multiplierMeaning(multiplierMeaning_),
        multiplierDecreasesNumber(multiplierDecreasesNumber_),
        updateMeaningMultiplayerCount(updateMeaningMultiplayerCount_),
        minMultiplierMeaning(minMultiplierMeaning_) {}

  float MultiplierMeaning() const { return multiplierMeaning; }

  // The drop step after a purchase: every updateMeaningMultiplayerCount - 1 purchases the
  // factor drops by multiplierDecreasesNumber. Once it has come within 0.03 above the floor
  // or below, it is held at the floor; the count is then kept, so every later purchase holds
  // it there again.
  void Multiply();
  // How far above the floor the factor may still drop before it is held at the floor.
  static constexpr float FLOOR_MARGIN = 0.03f;

  // False when a number could not have come from the designers (not finite): a damaged save.
  bool IsValid() const;

  ENGINE_RECORD_FIELDS(multiplierMeaning, multiplierDecreasesNumber, updateMeaningMultiplayerCount,
                       minMultiplierMeaning, totalNumberActionMultiplayer)

  template <class Archive>
  void serialize(Archive& archive) {
    archive(multiplierMeaning, multiplierDecreasesNumber, updateMeaningMultiplayerCount, minMultiplierMeaning,
            totalNumberActionMultiplayer);
  }

  bool operator==(const MultiplayerUpgradeNumber&) const = default;

 private:
  float multiplierMeaning = 0.0f;
  float multiplierDecreasesNumber = 0.0f;
  std::int32_t updateMeaningMultiplayerCount = 0;
  float minMultiplierMeaning = 0.0f;
  std::int32_t totalNumberActionMultiplayer = 0;
};
