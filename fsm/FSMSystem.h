#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/states/GameSystem.h"

class State;

// Keeps the current state of every behaviour state machine and ticks it once per frame.
// It runs from its own per-frame callback, not from the game-state hooks, so characters
// keep behaving whatever the game state is (the result screen included).
class FSMSystem : public Morvane::GameSystem {
 public:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Listeners of SetStateEvent: a machine's first state is appended, later ones replace
  // its entry in place.
  void AddState(std::int32_t idFSM, State* state);
  void UpdateState(std::int32_t idFSM, State* state);
  // Listener of RemoveStateEvent.
  void DeleteReservedSeatObject(std::int32_t idFSM);
  // Drops every entry whose state copy is destroyed (or on its way to be).
  void RemoveNullReference();

  // The registry, in update order.
  const std::vector<std::int32_t>& Ids() const { return _idsFSM; }
  // The registered copy of machine `idFSM`, none when the machine is not registered.
  State* StateOf(std::int32_t idFSM) const;

 private:
  static bool IsGone(const engine::Handle<State>& state);
  std::ptrdiff_t IndexOf(std::int32_t idFSM) const;
  void RemoveAt(std::ptrdiff_t index);

  std::vector<std::int32_t> _idsFSM;
  std::vector<engine::Handle<State>> _valuesState;
  // The entry the update pass is at, so a removal during the pass neither skips the machine
  // that moves into the freed place nor updates one twice.
  std::ptrdiff_t cursor_ = 0;
  bool updating_ = false;
};
