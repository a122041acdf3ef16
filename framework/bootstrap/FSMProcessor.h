#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "framework/utils/LogExtensions.h"

namespace Morvane {

// A small keyed state machine: states registered under keys, one current, and events when a
// state is left or entered. The processor shares ownership of its states.
template <class TKey, class TState>
class FSMProcessor {
 public:
  TKey CurrentStateKey() const { return currentStateKey_; }
  TState* CurrentState() const { return currentState_; }

  engine::Event<TKey> OnStateExit;
  engine::Event<TKey> OnStateEnter;

  // The first registration under a key stays; later ones are ignored.
  void AddState(TKey key, std::shared_ptr<TState> state) {
    if (GetState(key)) return;
    states.emplace_back(key, std::move(state));
  }

  // Leaves the current state (if any) and enters the one under `key`. The key must be
  // registered; check with GetState first.
  void ChangeState(TKey key) {
    if (currentState_) OnStateExit.Raise(currentStateKey_);
    Extensions::LogExtensions::Log("State changed to <color=orange>" + KeyName(key) + "</color>");
    currentState_ = GetState(key);
    currentStateKey_ = key;
    OnStateEnter.Raise(key);
  }

  TState* GetState(TKey key) const {
    for (const auto& [k, state] : states)
      if (k == key) return state.get();
    return nullptr;
  }

  // In registration order.
  std::vector<TState*> GetAllStates() const {
    std::vector<TState*> all;
    all.reserve(states.size());
    for (const auto& [key, state] : states) all.push_back(state.get());
    return all;
  }

 private:
  static std::string KeyName(TKey key) {
    if constexpr (engine::NamedEnum<TKey>)
      return engine::EnumName(key);
    else
      return std::to_string(key);
  }

  std::vector<std::pair<TKey, std::shared_ptr<TState>>> states;
  TKey currentStateKey_{};
  TState* currentState_ = nullptr;
};

}  // namespace Morvane
