/*
 * Runs the handcuffing off the ring timer. Entering finds the timer through the officer's hub,
 * subscribes to its finish event and starts it; updates then walk him toward the criminal in
 * GameData.PlayerInteractsWithEnemy. When the timer finishes, ArrestSystem completes the arrest
 * and he returns to idle. Leaving drops the agent's path and the subscription.
 */
#include "player/ArrestPlayerState.h"

#include <glm/geometric.hpp>

#include "criminals/EnemyBaseFSM.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "player/ArrestSystem.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "player/PlayerUIComponent.h"
#include "ui/TimerUIBehaviour.h"

void ArrestPlayerState::OnEnter() {
  _player = GetFSM<PlayerFSM>();
  PlayerFSM* player = _player.Get();
  if (!player) return;
  PlayerDataComponent* hub = player->Player_Data();
  PlayerUIComponent* ui = hub ? hub->PlayerUI() : nullptr;
  timer_ = ui ? ui->TimerUI() : nullptr;
  TimerUIBehaviour* timer = timer_.Get();
  if (!timer) return;
  timer->ShowRootPanelUI(false);
  if (Morvane::GameConfig* config = GameConfig()) timer->UpdateDurationTimer(config->TimeArrest());
  // Subscribed before the timer starts, so its finish cannot come before anyone listens.
  timer->FinishTimerEvent.Subscribe(this, &ArrestPlayerState::OnFinishTimer);
  timer->StartTimer();
}

void ArrestPlayerState::OnUpdate() {
  PlayerFSM* player = _player.Get();
  Morvane::GameData* data = GameData();
  EnemyBaseFSM* criminal = data ? data->PlayerInteractsWithEnemy.Get() : nullptr;
  if (!player || !criminal) return;
  const glm::vec3 at = criminal->transform().position();
  // The destination is renewed on each update, so he follows a criminal that moves: 1.5 away he
  // walks, at exactly 1.0 he stands.
  if (glm::distance(player->transform().position(), at) > REACH_DISTANCE) {
    if (engine::NavMeshAgent* agent = player->Agent()) agent->SetDestination(at);
    player->StartAnimation("Move", true);
  } else {
    player->StartAnimation("Move", false);
  }
}

void ArrestPlayerState::OnExit() {
  PlayerFSM* player = _player.Get();
  // Without this the agent could keep heading for the criminal after the state has ended.
  if (engine::NavMeshAgent* agent = player ? player->Agent() : nullptr) agent->ResetPath();
  if (TimerUIBehaviour* timer = timer_.Get()) {
    timer->FinishTimerEvent.Unsubscribe(this, &ArrestPlayerState::OnFinishTimer);
    timer->ShowRootPanelUI(false);
  }
}

void ArrestPlayerState::OnFinishTimer() {
  PlayerFSM* player = _player.Get();
  if (!player) return;
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(player->engine()))
    bootstrap->GetSystem<ArrestSystem>()->ArrestedCriminal();
  // Comes last because it leaves this state.
  player->EditState(player->Idle());
}
