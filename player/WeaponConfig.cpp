/*
 * Stores a weapon's tuning and tells listeners whenever its damage is set, even to the value it
 * already had.
 */
#include "player/WeaponConfig.h"

#include "engine/core/Reflect.h"

void WeaponConfig::UpdateDamage(float damage) {
  _damage = damage;
  OnChangeDamage.Raise();
}

void WeaponConfig::VisitFields(engine::FieldVisitor& visitor) {
  engine::Asset::VisitFields(visitor);
  engine::Visit(visitor, "_name", _name);
  engine::Visit(visitor, "_logo", _logo);
  engine::Visit(visitor, "Damage", _damage);
}
