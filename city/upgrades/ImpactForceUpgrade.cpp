#include "city/upgrades/ImpactForceUpgrade.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameData.h"
#include "player/PlayerDataComponent.h"
#include "player/WeaponConfig.h"

namespace UPGRADE {

void ImpactForceUpgrade::OnInit() {
  if (!GameEngine()) return;
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(*GameEngine()))
    bootstrap->StartRoutine(SetUp());
}

WeaponConfig* ImpactForceUpgrade::HeldWeapon() const {
  const PlayerDataComponent* officer = GameData ? GameData->PlayerData.Get() : nullptr;
  const WeaponComponent* holder = officer ? officer->Weapon() : nullptr;
  const WeaponDataComponent* weapon = holder ? holder->WeaponData() : nullptr;
  return weapon ? weapon->WeaponSO() : nullptr;
}

engine::Routine ImpactForceUpgrade::SetUp() {
  co_await engine::WaitForSeconds{SETUP_DELAY};
  if (HeldWeapon()) {
    ApplyLevels();
    co_return;
  }
  // The bat reaches his hand 0.3 s after he appears, later than this. A routine started now
  // is looked at after the hand's own one in every frame, so the levels are on the bat in
  // the very frame it arrives, before anything that waits for the bat itself reads it.
  if (Morvane::Bootstrap* bootstrap = GameEngine() ? Morvane::Bootstrap::Instance(*GameEngine()) : nullptr)
    bootstrap->StartRoutine(WhenArmed());
}

engine::Routine ImpactForceUpgrade::WhenArmed() {
  co_await engine::WaitUntil{[this] {
    const PlayerDataComponent* officer = GameData ? GameData->PlayerData.Get() : nullptr;
    return !officer || HeldWeapon();
  }};
  ApplyLevels();
}

void ImpactForceUpgrade::ApplyLevels() {
  _weaponData = HeldWeapon();
  if (!_weaponData) return;  // the officer went away first
  if (_firstGameDamageWeapon <= 0.0f) _firstGameDamageWeapon = _weaponData->Damage();
  OnQuitGame();
  _lastDamage = _weaponData->Damage();
  for (std::int32_t level = 0; level < _currentLevelUpgarde; ++level) OnUpgrade();
}

void ImpactForceUpgrade::OnUpgrade() {
  if (!_weaponData) return;
  _weaponData->UpdateDamage(_addImpactForce + _lastDamage);
  _lastDamage += _addImpactForce;
}

void ImpactForceUpgrade::OnQuitGame() {
  if (_weaponData) _weaponData->UpdateDamage(_firstGameDamageWeapon);
}

bool ImpactForceUpgrade::IsValid() const {
  return BaseUpgrade::IsValid() && std::isfinite(_addImpactForce) && std::isfinite(_firstGameDamageWeapon);
}

}  // namespace UPGRADE

CEREAL_REGISTER_TYPE_WITH_NAME(UPGRADE::ImpactForceUpgrade, "ImpactForceUpgrade")
CEREAL_REGISTER_DYNAMIC_INIT(patrol_impact_force_upgrade)
