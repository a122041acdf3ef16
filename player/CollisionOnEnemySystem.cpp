/*
 * Drives the officer's state machine from the trigger events of his body's collision listener. An
 * enter event that passes the checks records the criminal in GameData and starts the attack state;
 * an exit event returns him to moving unless he is handcuffing. The subscriptions last from OnInit
 * until the state exit or destruction, whichever comes first.
 */
#include "player/CollisionOnEnemySystem.h"

#include "criminals/EnemyBaseFSM.h"
#include "criminals/HPCharacter.h"
#include "engine/core/GameObject.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "player/StackCharacterComponent.h"

void CollisionOnEnemySystem::OnInit() {
  PlayerDataComponent* officer = game ? game->PlayerData.Get() : nullptr;
  if (!officer) return;
  _playerFSM = officer->PlayerFSM();
  // Drops an earlier subscription first, so a repeated OnInit does not handle each contact twice.
  StopListening();
  listener_ = officer->PlayerListener();
  if (Morvane::CollisionListener* listener = listener_.Get()) {
    listener->TriggerEnterEvent.Subscribe(this, &CollisionOnEnemySystem::PlayerTriggerEnter);
    listener->TriggetExitEvent.Subscribe(this, &CollisionOnEnemySystem::PlayerTriggetExit);
  }
}

void CollisionOnEnemySystem::OnStateExit() {
  StopListening();
}

void CollisionOnEnemySystem::OnDestroy() {
  // The officer's body may outlive this system while a scene is torn down.
  StopListening();
}

void CollisionOnEnemySystem::StopListening() {
  if (Morvane::CollisionListener* listener = listener_.Get()) {
    listener->TriggerEnterEvent.Unsubscribe(this, &CollisionOnEnemySystem::PlayerTriggerEnter);
    listener->TriggetExitEvent.Unsubscribe(this, &CollisionOnEnemySystem::PlayerTriggetExit);
  }
  // Cleared so that a second call, such as OnDestroy after OnStateExit, does nothing.
  listener_ = nullptr;
}

void CollisionOnEnemySystem::PlayerTriggerEnter(engine::GameObject& other) {
  PlayerFSM* officer = _playerFSM.Get();
  if (!officer || !officer->CurrentState()) return;
  PlayerDataComponent* hub = game->PlayerData.Get();
  StackCharacterComponent* stack = hub ? hub->Stack() : nullptr;
  if (!stack || !stack->CheckThereIsPlaceInStack()) return;
  if (officer->IsInStateOf(officer->Arrest())) return;
  // A new contact during a swing must not restart it or replace its target.
  if (officer->IsInStateOf(officer->Attack())) return;
  auto* hp = other.GetComponent<HPCharacter>();
  if (!hp || hp->IsStunned()) return;
  // Only a criminal can be handcuffed afterwards; anything else with hit points is no target.
  auto* criminal = other.GetComponent<EnemyBaseFSM>();
  if (!criminal) return;
  // Set before the state change, because AttackPlayerState::OnEnter reads its target from here.
  game->PlayerInteractsWithEnemy = criminal;
  officer->EditState(officer->Attack());
}

void CollisionOnEnemySystem::PlayerTriggetExit(engine::GameObject& other) {
  PlayerFSM* officer = _playerFSM.Get();
  // Before his machine has started he has no state to leave and ignores the world.
  if (!officer || !officer->CurrentState()) return;
  if (!other.GetComponent<HPCharacter>()) return;
  // Only handcuffing is shielded. Losing contact 0.2 s into a swing ends the attack, and its
  // OnExit stops the blow due at 0.4 s.
  if (officer->IsInStateOf(officer->Arrest())) return;
  officer->EditState(officer->Move());
}
