#pragma once
#include "engine/core/Handle.h"
#include "framework/utils/CollisionListener.h"
#include "player/PlayerFSM.h"
#include "player/PlayerUIComponent.h"
#include "player/SkinCharacterComponent.h"
#include "player/StackCharacterComponent.h"
#include "player/WeaponComponent.h"

// The officer's hub: every system reaches his parts through this one component, published
// as GameData.PlayerData once he is spawned. The references are wired on his template.
class PlayerDataComponent : public engine::Component {
 public:
  ::PlayerFSM* PlayerFSM() const { return _playerFSM.Get(); }
  Morvane::CollisionListener* PlayerListener() const { return _playerListener.Get(); }
  PlayerUIComponent* PlayerUI() const { return _playerUI.Get(); }
  StackCharacterComponent* Stack() const { return _stack.Get(); }
  SkinCharacterComponent* Skin() const { return _skin.Get(); }
  WeaponComponent* Weapon() const { return _weapon.Get(); }
  void SetWeapon(WeaponComponent* weapon) { _weapon = weapon; }

  ENGINE_FIELDS(engine::Component, _playerFSM, _playerListener, _playerUI, _stack, _skin, _weapon)

 private:
  engine::Handle<::PlayerFSM> _playerFSM;
  engine::Handle<Morvane::CollisionListener> _playerListener;
  engine::Handle<PlayerUIComponent> _playerUI;
  engine::Handle<StackCharacterComponent> _stack;
  engine::Handle<SkinCharacterComponent> _skin;
  engine::Handle<WeaponComponent> _weapon;
};
