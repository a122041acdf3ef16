#pragma once
#include <vector>

#include <glm/vec4.hpp>

#include "engine/camera/Renderer.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/states/GameSystem.h"
#include "player/WeaponDataComponent.h"

class WeaponConfig;

// The bat charges while the officer runs and discharges while he stands: with the stick
// deflected its damage climbs to the full damage over the charge time and it takes on the
// charged colour; let go, it falls back to 1 over twice that time and the colour goes back.
// A blow hits with whatever the damage is at that moment.
class WeaponLoadingSystem : public Morvane::GameSystem {
 public:
  // The damage of an empty charge.
  static constexpr float MIN_DAMAGE_WEAPON = 1.0f;
  // Seconds after the start before the weapon is taken: the bat is handed over at 0.3 s.
  static constexpr float DELAY_INIT = 0.35f;
  // A deflection up to this much is a released stick.
  static constexpr float DEAD_ZONE = 0.05f;
  // How many of the weapon mesh's materials the charge tints.
  static constexpr int TINTED_MATERIALS = 2;

  void OnInit() override;
  void OnUpdate() override;
  void OnStateExit() override;
  void OnDestroy() override;

  // Heard on the weapon asset after every damage change: the full charge never falls, so
  // an impact level bought raises it.
  void OnChangeDamage();
  // Replaces the running ramp with one from `fromValue` to `toValue` over `timer` seconds.
  void StartEditValue(float fromValue, float toValue, float timer);
  // Tints the first two materials of the weapon mesh towards `colorWeapon`.
  void UpdateColorWeapon(float timeUpdateColor, glm::vec4 colorWeapon);

  // The materials of a weapon mesh: the renderers on its object, in order. Each draws one
  // primitive in one colour, so a mesh of several materials is several renderers.
  static std::vector<engine::Renderer*> MaterialsOf(engine::Renderer& renderer);

  bool ChargingStatus() const { return _chargingStatus; }
  float MaxDamageWeapon() const { return _maxDamageWeapon; }
  bool IsRamping() const { return _editValueSmooth.Running(); }

  ENGINE_FIELDS(Morvane::GameSystem, _charged, _discharged)

 private:
  engine::Routine Initialize();
  engine::Routine EditValueSmooth(float fromValue, float toValue, float timer);
  WeaponConfig* Weapon() const;
  void StopListening();

  glm::vec4 _charged{1.0f};
  glm::vec4 _discharged{1.0f};
  engine::Handle<engine::Renderer> _weaponRenderer;
  engine::Handle<WeaponDataComponent> _weaponData;
  float _maxDamageWeapon = 0.0f;
  bool _chargingStatus = false;
  engine::RoutineHandle _editValueSmooth;
  // The held weapon's asset, taken at the set-up: the charge stays on it even if the weapon
  // object is made anew. It outlives the scene, so it must never keep a call into a system
  // that has gone.
  WeaponConfig* tuning_ = nullptr;
  bool listening_ = false;
};
