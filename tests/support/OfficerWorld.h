#pragma once
#include <cmath>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/nav/NavMesh.h"
#include "fsm/FSMSystem.h"
#include "player/PlayerFSM.h"
#include "player/PlayerFactory.h"
#include "support/GameScene.h"

namespace support {

// A game scene on the shipped content, with helpers to lay a small navigation mesh, to spawn
// the officer from his real template and to steer him with the stick. The bootstrap
// publishes the shipped GameConfig.
class OfficerWorld : public GameScene {
 protected:
  OfficerWorld();

  // A 40 x 40 m slab (top at y = 0) around the origin with a wall across it, 20 m wide,
  // whose south face is at z = kWallSouth.
  static constexpr float kWallSouth = 9.5f;
  void LaySmallTown();
  // The shipped city, with its mesh baked.
  void LayCity();

  // The machine ticker the officer's states need.
  FSMSystem& MakeStateTicker();
  // The officer as the shipped player factory makes him, on a mesh laid before.
  PlayerFSM& SpawnOfficer();
  const PlayerFactory& factory() { return resources.Load<PlayerFactory>("Configs/PlayerFactory"); }
  Morvane::GameConfig& BootConfig() override;

  // Past the machine's start-up delay, so the officer has his first state.
  void UntilReady() { Frames(static_cast<int>(std::ceil(FSMBehaviour::DELAY_INIT_FSM / kFrame)) + 2); }
  void Stick(glm::vec2 direction);

  engine::NavMesh& nav() { return engine.Module<engine::NavMesh>(); }
  static bool MoveAnimation(const PlayerFSM& officer) {
    return officer.Animator() && officer.Animator()->GetBool("Move");
  }
  template <class S>
  static bool IsIn(const PlayerFSM& officer) {
    return dynamic_cast<const S*>(officer.CurrentState()) != nullptr;
  }
  static glm::vec2 Flat(const glm::vec3& p) { return {p.x, p.z}; }

  engine::Resources& resources = engine.Module<engine::Resources>();
};

}  // namespace support
