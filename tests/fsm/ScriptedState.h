#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "fsm/FSMBehaviour.h"
#include "fsm/State.h"

namespace fsmtest {

// A state whose steps a test writes. `label` and the scripts stand for designer tuning (a
// copy takes them); `ticks` is run-time progress of one copy.
class ScriptedState : public State {
 public:
  using Script = std::function<void(ScriptedState&)>;

  std::string label;
  std::vector<std::string>* log = nullptr;
  Script onEnter, onUpdate, onExit;
  int ticks = 0;

  void OnEnter() override { Step("enter", onEnter); }
  void OnUpdate() override {
    ++ticks;
    Step("update", onUpdate);
  }
  void OnExit() override { Step("exit", onExit); }

 private:
  void Step(const std::string& what, const Script& script) {
    if (log) log->push_back(label + ":" + what);
    if (script) script(*this);
  }
};

// Another class of state, to tell states apart by class.
class OtherState : public ScriptedState {};

// A machine that enters `first` (if set) when it initialises, and notes what it saw then.
class TestFSM : public FSMBehaviour {
 public:
  State* first = nullptr;
  int inits = 0;
  double initTime = -1.0;

  void Init() override {
    ++inits;
    initTime = engine().time().time;
    if (first) EditState(first);
  }
};

}  // namespace fsmtest
