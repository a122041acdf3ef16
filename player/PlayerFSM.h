#pragma once
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Handle.h"
#include "framework/utils/ParticleComponent.h"
#include "fsm/FSMBehaviour.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine
class PlayerDataComponent;

// The officer's behaviour: idle and moving under the joystick here, striking and
// handcuffing in the states that build on the same movement.
class PlayerFSM : public FSMBehaviour {
 public:
  // Found in Init, on the officer's own object.
  engine::NavMeshAgent* Agent() const { return agent_.Get(); }
  PlayerDataComponent* Player_Data() const { return playerData_.Get(); }
  // The animator of the body model he wears now (the first active one below him).
  engine::Animator* Animator() const { return animator_.Get(); }

  // The designers' state templates; the machine enters a fresh copy each time.
  State* Idle() const { return _idle; }
  State* Move() const { return _move; }
  State* Attack() const { return _attack; }
  State* Arrest() const { return _arrest; }
  engine::Prefab* FXHit() const { return _fxHit; }
  Morvane::ParticleComponent* FXSlash() const { return _fxSlash.Get(); }

  void Init() override;
  // Looks for the animator again after the body model was swapped.
  void UpdateAnimatorReference();

  // One frame of joystick walking: turn toward the stick, walk the agent at full speed
  // while the stick is off centre, and tell the animator whether he visibly moves.
  void MoveJoystick();
  void StartAnimation(std::string_view nameAnim, bool value);

  // Where the stick points this frame (length at most 1).
  glm::vec2 JoystickDirection() const;

  // Deflection from which the animator shows him walking; below it he still slides along.
  static constexpr float MOVE_ANIMATION_THRESHOLD = 0.015f;
  // Turning speed of the rotation blend, per second.
  static constexpr float TURN_RATE = 8.0f;

  ENGINE_FIELDS(FSMBehaviour, _idle, _move, _attack, _arrest, _fxHit, _fxSlash)

 private:
  State* _idle = nullptr;
  State* _move = nullptr;
  State* _attack = nullptr;
  State* _arrest = nullptr;
  engine::Prefab* _fxHit = nullptr;
  engine::Handle<Morvane::ParticleComponent> _fxSlash;

  engine::Handle<engine::NavMeshAgent> agent_;
  engine::Handle<PlayerDataComponent> playerData_;
  engine::Handle<engine::Animator> animator_;
};
