#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// A criminal's hit points. The officer's blows take them away; at zero or below the
// criminal is stunned for good (nothing gives the points back during play).
class HPCharacter : public engine::Component {
 public:
  // The designers' value is the starting one; the factory overwrites it per region.
  float HP() const { return _hp; }
  void SetHP(float hp) { _hp = hp; }
  bool IsStunned() const { return isStunned_; }
  // What HP was when the component started.
  float HPInitial() const { return _hpInitial; }

  // After every accepted blow, with the new hit points.
  engine::Event<float> ChangeHPEvent;
  // Whenever the stun status is set, with the new status.
  engine::Event<bool> StunnedEvent;

  // Takes `damage` off; ignored once stunned. Reaching zero stuns.
  virtual void Damage(float damage);
  // Hook for kinds of character that do something of their own when stunned.
  virtual void Stun() {}
  void ReturnInitialHP();

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  void UpdateStunnedStatus(bool stunned);

  float _hp = 1.0f;
  bool isStunned_ = false;
  float _hpInitial = 0.0f;
};
