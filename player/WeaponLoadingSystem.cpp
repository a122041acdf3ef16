/*
 * Drives the held weapon's damage and colour from the joystick. Initialize takes the weapon's
 * asset after a delay and notes its damage as the full charge; while there is no asset, OnUpdate
 * does nothing. Later, OnUpdate starts a ramp only when the stick crosses the dead zone, and the
 * ramp sets the damage frame by frame. Each of those changes comes back through the asset's event
 * to OnChangeDamage.
 */
#include "player/WeaponLoadingSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/tween/TweenManager.h"
#include "player/PlayerDataComponent.h"
#include "player/WeaponComponent.h"
#include "player/WeaponConfig.h"

void WeaponLoadingSystem::OnInit() {
  StartRoutine(Initialize());
}

engine::Routine WeaponLoadingSystem::Initialize() {
  co_await engine::WaitForSeconds{DELAY_INIT};
  PlayerDataComponent* officer = game ? game->PlayerData.Get() : nullptr;
  WeaponComponent* holder = officer ? officer->Weapon() : nullptr;
  _weaponData = holder ? holder->WeaponData() : nullptr;
  WeaponDataComponent* weapon = _weaponData.Get();
  if (!weapon) co_return;
  _weaponRenderer = weapon->WeaponRenderer();
  WeaponConfig* tuning = weapon->WeaponSO();
  if (!tuning) co_return;
  // Has to come before tuning_ is replaced, because unsubscribing needs the old asset.
  StopListening();
  tuning_ = tuning;
  tuning->OnChangeDamage.Subscribe(this, &WeaponLoadingSystem::OnChangeDamage);
  listening_ = true;
  // What the weapon holds now, impact levels included, is what a full charge brings back.
  OnChangeDamage();
  UpdateColorWeapon(0.0f, _discharged);
  // Must follow the OnChangeDamage call above. With a damage of 3, the full charge is 3 by now and
  // stays so when the damage drops to 1; the other way round, 1 would be noted as the full charge.
  tuning->UpdateDamage(MIN_DAMAGE_WEAPON);
}

void WeaponLoadingSystem::OnUpdate() {
  WeaponConfig* tuning = Weapon();
  if (!tuning || !game || !game->Joystick) return;
  const float time = config ? config->TimeLoadingWeapon() : 0.0f;
  if (game->Joystick->Magnitude() > DEAD_ZONE) {
    if (_chargingStatus) return;
    // Starts from the damage of the moment, so a quick reversal makes no jump. The time is not
    // shortened to match: with a charge time of 2, letting go halfway still takes 4 seconds to
    // fall.
    StartEditValue(tuning->Damage(), _maxDamageWeapon, time);
    // Comes after StartEditValue, whose routine stops the colour changes running on the mesh and
    // would stop this one too.
    UpdateColorWeapon(time, _charged);
    _chargingStatus = true;
  } else {
    if (!_chargingStatus) return;
    StartEditValue(tuning->Damage(), MIN_DAMAGE_WEAPON, time * 2.0f);
    UpdateColorWeapon(time * 2.0f, _discharged);
    _chargingStatus = false;
  }
}

void WeaponLoadingSystem::OnStateExit() {
  StopListening();
}

void WeaponLoadingSystem::OnDestroy() {
  StopListening();
}

void WeaponLoadingSystem::StopListening() {
  // The flag lets both leaving the state and being destroyed call this; the second call does
  // nothing.
  if (listening_ && tuning_) tuning_->OnChangeDamage.Unsubscribe(this, &WeaponLoadingSystem::OnChangeDamage);
  listening_ = false;
}

void WeaponLoadingSystem::OnChangeDamage() {
  if (const WeaponConfig* tuning = Weapon(); tuning && tuning->Damage() >= _maxDamageWeapon)
    _maxDamageWeapon = tuning->Damage();
}

void WeaponLoadingSystem::StartEditValue(float fromValue, float toValue, float timer) {
  StopRoutine(_editValueSmooth);
  _editValueSmooth = StartRoutine(EditValueSmooth(fromValue, toValue, timer));
}

engine::Routine WeaponLoadingSystem::EditValueSmooth(float fromValue, float toValue, float timer) {
  float t = 0.0f;
  // Only the colour change of the previous ramp is stopped: this one's starts right after.
  if (engine::Renderer* mesh = _weaponRenderer.Get()) {
    auto& tweens = engine().Module<engine::TweenManager>();
    const std::vector<engine::Renderer*> materials = MaterialsOf(*mesh);
    for (std::size_t i = 0; i < materials.size() && i < TINTED_MATERIALS; ++i) tweens.KillAll(*materials[i]);
  }
  while (t < 1.0f) {
    // A ramp of no length jumps straight to its end, even in a frame that took no time.
    t = timer > 0.0f ? t + engine().time().deltaTime / timer : 1.0f;
    // Halfway from 1 to 3 this gives 2. The last step can carry t past 1, and the min keeps the
    // damage from overshooting.
    if (WeaponConfig* tuning = Weapon())
      tuning->UpdateDamage(fromValue + (toValue - fromValue) * std::min(t, 1.0f));
    co_await engine::NextFrame{};
  }
  _editValueSmooth = {};
}

void WeaponLoadingSystem::UpdateColorWeapon(float timeUpdateColor, glm::vec4 colorWeapon) {
  engine::Renderer* mesh = _weaponRenderer.Get();
  if (!mesh) return;
  auto& tweens = engine().Module<engine::TweenManager>();
  const std::vector<engine::Renderer*> materials = MaterialsOf(*mesh);
  for (std::size_t i = 0; i < materials.size() && i < TINTED_MATERIALS; ++i) {
    engine::Renderer& material = *materials[i];
    tweens.To<glm::vec4>(
        &material, [&material] { return material.color; }, [&material](glm::vec4 c) { material.color = c; },
        colorWeapon, timeUpdateColor);
  }
}

std::vector<engine::Renderer*> WeaponLoadingSystem::MaterialsOf(engine::Renderer& renderer) {
  return renderer.gameObject().GetComponents<engine::Renderer>();
}

WeaponConfig* WeaponLoadingSystem::Weapon() const {
  return tuning_;
}
