#pragma once
#include "engine/camera/Renderer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "player/WeaponConfig.h"

// Sits on a weapon template and ties the object in the hand to its tuning asset and to the
// mesh the charge tints.
class WeaponDataComponent : public engine::Component {
 public:
  WeaponConfig* WeaponSO() const { return _weaponData; }
  engine::Renderer* WeaponRenderer() const { return _weaponRenderer.Get(); }

  ENGINE_FIELDS(engine::Component, _weaponData, _weaponRenderer)

 private:
  WeaponConfig* _weaponData = nullptr;
  engine::Handle<engine::Renderer> _weaponRenderer;
};
