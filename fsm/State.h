#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Handle.h"

namespace Morvane {
class GameData;
class PlayerData;
class GameConfig;
}  // namespace Morvane

class FSMBehaviour;

// One step of a character's behaviour, tuned by the designers as a data asset. The asset is
// only a template: a machine works on a fresh copy each time it enters the state and drops
// it when it leaves, so whatever a state remembers at run time belongs to one character and
// one visit.
class State : public engine::Asset {
 public:
  State& operator=(const State&) = delete;

  // The machine that owns this copy (none on the template itself).
  FSMBehaviour* FSM() const { return fsm_.Get(); }
  void SetFSM(FSMBehaviour* fsm);

  // The owning machine as the subclass T, none when it is of another class.
  template <class T>
  T* GetFSM() const {
    return dynamic_cast<T*>(FSM());
  }

  // The owning machine's shared records (none before its start-up has read them).
  Morvane::GameData* GameData() const;
  Morvane::PlayerData* PlayerData() const;
  Morvane::GameConfig* GameConfig() const;

  // Entry step, called by the machine once this copy is its current state.
  void Start() { OnEnter(); }

  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}

  // Set as the machine begins to leave this copy, so a transition started from OnExit
  // never leaves it a second time.
  bool HasBeenLeft() const { return left_; }

 protected:
  State() = default;
  // A copy takes the designer's tuning, never the run-time owner or progress of the original.
  State(const State& other) : engine::Asset(other) {}

 private:
  friend class FSMBehaviour;
  engine::Handle<FSMBehaviour> fsm_;
  bool left_ = false;
};
