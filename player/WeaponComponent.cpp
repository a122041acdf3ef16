/*
 * Keeps one weapon in the officer's hand. Start only schedules the first bat; CreateWeapon does
 * the swap and can also be called from outside, as when the body changes.
 */
#include "player/WeaponComponent.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "framework/bootstrap/Bootstrap.h"
#include "player/items/ItemBaseComponent.h"
#include "player/items/ItemFactory.h"

void WeaponComponent::Start() {
  StartRoutine(CreateAfterDelay());
}

engine::Routine WeaponComponent::CreateAfterDelay() {
  co_await engine::WaitForSeconds{DELAY_CREATE_WEAPON};
  CreateWeapon(ItemType::Bat);
}

void WeaponComponent::CreateWeapon(ItemType weapon) {
  Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine());
  Morvane::GameConfig* config = bootstrap ? bootstrap->GameConfig() : nullptr;
  ItemFactory* items = config ? config->ItemFactory() : nullptr;
  // Returns before the old weapon is touched, so without a factory he keeps what he holds.
  if (!items) return;
  if (WeaponDataComponent* held = weaponData_.Get()) engine().Destroy(held->gameObject());
  // Cleared before the new item is made, so a throw below does not leave the handle on the weapon
  // being destroyed.
  weaponData_ = nullptr;
  ItemBaseComponent& item = items->Get(weapon, gameObject());
  auto* data = item.GetComponent<WeaponDataComponent>();
  if (!data) {
    engine().Destroy(item.gameObject());
    throw std::logic_error("item " + item.gameObject().GetName() + " of kind " + engine::EnumName(weapon) +
                           " has no WeaponDataComponent on its root, so it cannot be held as a weapon");
  }
  weaponData_ = data;
}
