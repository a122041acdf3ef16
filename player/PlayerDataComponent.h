#pragma once
#include "engine/core/Handle.h"
#include "framework/utils/CollisionListener.h"
#include "player/PlayerFSM.h"
#include "player/PlayerUIComponent.h"
#include "player/StackCharacterComponent.h"

// The officer's hub: every system reaches his parts through this one component, published
// as GameData.PlayerData once he is spawned. The references are wired on his template.
// His body-model switcher and weapon holder join this list together with those components.
class PlayerDataComponent : public engine::Component {
 public:
  ::PlayerFSM* PlayerFSM() const { return _playerFSM.Get(); }
  Morvane::CollisionListener* PlayerListener() const { return _playerListener.Get(); }
  PlayerUIComponent* PlayerUI() const { return _playerUI.Get(); }
  StackCharacterComponent* Stack() const { return _stack.Get(); }

  ENGINE_FIELDS(engine::Component, _playerFSM, _playerListener, _playerUI, _stack)

 private:
  engine::Handle<::PlayerFSM> _playerFSM;
  engine::Handle<Morvane::CollisionListener> _playerListener;
  engine::Handle<PlayerUIComponent> _playerUI;
  engine::Handle<StackCharacterComponent> _stack;
};
