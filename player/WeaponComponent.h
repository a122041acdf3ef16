#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "player/WeaponDataComponent.h"
#include "player/items/ItemType.h"

// The officer's weapon holder: which weapon he holds now. He always begins with the bat,
// handed to him a moment after he appears.
class WeaponComponent : public engine::Component {
 public:
  // Seconds between his start and the bat in his hand.
  static constexpr float DELAY_CREATE_WEAPON = 0.3f;

  WeaponDataComponent* WeaponData() const { return weaponData_.Get(); }

  // Throws away the weapon he holds, if any, and puts a new one of `weapon` on the hand bone
  // of the body he wears now (the item factory of the published GameConfig). Without
  // published records there is nothing to make it from and he stays empty-handed. Throws
  // std::logic_error when the item made is not a weapon.
  void CreateWeapon(ItemType weapon);

  void Start() override;

 private:
  engine::Routine CreateAfterDelay();

  engine::Handle<WeaponDataComponent> weaponData_;
};
