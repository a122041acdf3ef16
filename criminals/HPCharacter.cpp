/*
 * Subtracts blows from the hit points and tells listeners, first about the points and then about
 * the stun.
 */
#include "criminals/HPCharacter.h"

#include "engine/core/Reflect.h"

void HPCharacter::Start() {
  _hpInitial = _hp;
}

void HPCharacter::VisitFields(engine::FieldVisitor& visitor) {
  engine::Component::VisitFields(visitor);
  engine::Visit(visitor, "HP", _hp);
}

void HPCharacter::Damage(float damage) {
  if (isStunned_) return;
  // Not clamped: 1 point and a blow of 3 leave -2, and listeners receive -2.
  _hp -= damage;
  ChangeHPEvent.Raise(_hp);
  if (_hp <= 0.0f) {
    // The hook runs while IsStunned() is still false.
    Stun();
    UpdateStunnedStatus(true);
  }
}

void HPCharacter::ReturnInitialHP() {
  _hp = _hpInitial;
  UpdateStunnedStatus(false);
}

void HPCharacter::UpdateStunnedStatus(bool stunned) {
  isStunned_ = stunned;
  StunnedEvent.Raise(stunned);
}
