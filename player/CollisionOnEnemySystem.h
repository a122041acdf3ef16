#pragma once
#include "engine/core/Handle.h"
#include "framework/states/GameSystem.h"
#include "framework/utils/CollisionListener.h"

namespace engine {
class GameObject;
}
class PlayerFSM;

// Turns the officer's contacts with criminals into attacks: touching one that still stands
// starts a swing, and losing contact sends him back to walking.
class CollisionOnEnemySystem : public Morvane::GameSystem {
 public:
  // Listens to the officer's body from here until the game state is left.
  void OnInit() override;
  void OnStateExit() override;
  void OnDestroy() override;

  void PlayerTriggerEnter(engine::GameObject& other);
  void PlayerTriggetExit(engine::GameObject& other);

 private:
  void StopListening();

  engine::Handle<PlayerFSM> _playerFSM;
  engine::Handle<Morvane::CollisionListener> listener_;
};
