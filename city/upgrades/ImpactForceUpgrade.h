#pragma once
#include "engine/core/Routine.h"
#include "framework/records/BaseUpgrade.h"

class WeaponConfig;

namespace UPGRADE {

// Impact force: each level adds to the damage of the officer's weapon. The weapon's tuning
// asset is shared and outlives the day, so the damage it started with is remembered (and
// saved) and every day begins from it again.
class ImpactForceUpgrade : public BaseUpgrade {
 public:
  // Seconds after the start of the day before the weapon is looked at.
  static constexpr float SETUP_DELAY = 0.2f;

  float AddImpactForce() const { return _addImpactForce; }
  // The weapon's damage before any level; 0 until it was first seen.
  float FirstGameDamageWeapon() const { return _firstGameDamageWeapon; }

  // Starts the set-up on the bootstrap: once the officer holds his weapon, its damage goes
  // back to the first one and every level bought is added again.
  void OnInit() override;
  // One more step of damage on the held weapon, once it is known.
  void OnUpgrade() override;
  // Gives the weapon back its first damage.
  void OnQuitGame() override;

  bool IsValid() const override;

  // _firstGameDamageWeapon is kept in the save but is not the designers' to set.
  void VisitFields(engine::FieldVisitor& visitor) override {
    BaseUpgrade::VisitFields(visitor);
    ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, visitor, _addImpactForce)
  }
  template <class Archive>
  void serialize(Archive& archive) {
    archive(cereal::base_class<BaseUpgrade>(this), _addImpactForce, _firstGameDamageWeapon);
  }

 private:
  engine::Routine SetUp();
  engine::Routine WhenArmed();
  // The first damage again, then every level bought on top of it.
  void ApplyLevels();
  WeaponConfig* HeldWeapon() const;

  float _addImpactForce = 0.3f;
  float _firstGameDamageWeapon = 0.0f;
  float _lastDamage = 0.0f;
  WeaponConfig* _weaponData = nullptr;
};

}  // namespace UPGRADE

// Whoever includes this links the kind's save registration in (see engine/serialize/Archive.h).
CEREAL_FORCE_DYNAMIC_INIT(patrol_impact_force_upgrade)
