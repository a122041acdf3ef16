#pragma once
#include <memory>
#include <vector>

#include "framework/bootstrap/GameStateID.h"
#include "framework/states/IGameSystem.h"

namespace engine {
struct Time;
}

namespace Morvane {

// One game state: its systems, and for each hook the systems whose class overrides it. The
// bootstrap forwards the frame calls of the current state here; other states can be joined
// so that their systems run with this one's.
class GameState {
 public:
  // The per-frame lists stay empty through the frame `clock` is in now (the start-up frame)
  // and are filled from the next frame on.
  GameState(GameStateID id, std::vector<IGameSystem*> systems, const engine::Time& clock);
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  const GameStateID ID;
  // The state's own systems, in discovery order.
  std::vector<IGameSystem*> Systems;

  // The states whose systems run while this one is current, in call order; at first only
  // this state.
  const std::vector<GameState*>& StatesIncludingSubstates() const { return statesIncludingSubstates_; }

  // One-time runs over this and the joined states; each list is emptied after its run, so a
  // system reached through several states still hears the hook once.
  void GameStart();
  void Init();
  void GameEnd();

  // Listeners of the game-state machine: act only when `id` is this state's.
  void EnterState(GameStateID id);
  void ExitState(GameStateID id);

  void Update();
  void LateUpdate();
  void FixedUpdate();

  // Runs `begin`'s systems before this state's own and `end`'s after. Not transitive.
  void JoinStates(const std::vector<GameState*>& begin, const std::vector<GameState*>& end);

  // How many of the state's own systems are in the list of one hook (for the inspector and
  // tests); `hook` is one of the SystemHookBits.
  std::size_t ListSize(std::uint32_t hook) const;

 private:
  class Data;
  std::unique_ptr<Data> data;
  std::vector<GameState*> statesIncludingSubstates_;
};

}  // namespace Morvane
