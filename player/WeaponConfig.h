#pragma once
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"

// A kind of weapon as the designers tune it. One asset is shared by every copy of that
// weapon, so changing its damage changes the weapon in the officer's hand at once.
class WeaponConfig : public engine::Asset {
 public:
  WeaponConfig() = default;
  // A copy takes the tuning, never the listeners of the original.
  WeaponConfig(const WeaponConfig& other)
      : engine::Asset(other), _name(other._name), _logo(other._logo), _damage(other._damage) {}
  WeaponConfig& operator=(const WeaponConfig&) = delete;

  // Heard after every change made through UpdateDamage.
  engine::Event<> OnChangeDamage;

  const std::string& Name() const { return _name; }
  // The icon's sprite name.
  const std::string& Logo() const { return _logo; }
  // Per blow; the designers' value is the one a day starts with.
  float Damage() const { return _damage; }

  // The only way the damage changes: the charge while running and the impact upgrade.
  void UpdateDamage(float damage);

  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  std::string _name;
  std::string _logo;
  float _damage = 1.0f;
};
