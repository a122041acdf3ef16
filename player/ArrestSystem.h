#pragma once
#include "engine/core/Handle.h"
#include "framework/states/GameSystem.h"

class CrimeRateSystem;
class NearestCriminalSystem;

// Completes an arrest once the handcuffing ring is full: the criminal turns prisoner and
// joins the officer's stack in prison clothes, its district gets calmer and the pointer
// looks for the next one.
class ArrestSystem : public Morvane::GameSystem {
 public:
  // Takes the crime-rate and pointer systems from the bootstrap. Throws std::logic_error
  // when the scene lacks either.
  void OnInit() override;

  // Arrests GameData.PlayerInteractsWithEnemy; does nothing when that criminal is gone.
  void ArrestedCriminal();

 private:
  engine::Handle<CrimeRateSystem> _crimeRate;
  engine::Handle<NearestCriminalSystem> _nearestCriminal;
};
