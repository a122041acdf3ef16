#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ScriptedState.h"
#include "engine/core/TypeRegistry.h"
#include "fsm/FSMSystem.h"
#include "fsm/RegisterFsmTypes.h"
#include "support/GameScene.h"

namespace fsmtest {

// A game scene with the FSMSystem in the Game state and a few test machines.
class MachinesFixture : public support::GameScene {
 protected:
  MachinesFixture() {
    RegisterFsmTypes();
    engine::TypeRegistry::RegisterAsset<ScriptedState>("ScriptedState");
    engine::TypeRegistry::RegisterAsset<OtherState>("OtherState");
  }
  // The scene goes first: leaving states on the way out still writes to the log.
  ~MachinesFixture() override { engine.scene().Clear(); }

  // Machines "m0", "m1"... entering `first` (if any) when they initialise; runs the start-up frame.
  void StartScene(int count, State* first = nullptr) {
    Begin();
    engine::GameObject& game = MakeGame({Morvane::GameStateID::Result});
    system = &MakeSystem<FSMSystem>("FSMSystem", game);
    for (int i = 0; i < count; ++i) {
      auto& m = engine.scene().CreateGameObject("m" + std::to_string(i)).AddComponent<TestFSM>();
      m.first = first;
      machines.push_back(&m);
    }
    End();
    Frames(1);
  }

  // A designer's state asset (the template the machines copy).
  template <class T = ScriptedState>
  T& MakeState(const std::string& label) {
    auto state = std::make_unique<T>();
    state->label = label;
    state->log = &log;
    T& ref = *state;
    templates.push_back(std::move(state));
    return ref;
  }

  std::vector<std::string> Lines(const std::string& kind) const {
    std::vector<std::string> out;
    for (const std::string& line : log)
      if (line.size() > kind.size() && line.compare(line.size() - kind.size(), kind.size(), kind) == 0)
        out.push_back(line);
    return out;
  }
  // Entries and exits, in order.
  std::vector<std::string> Transitions() const {
    std::vector<std::string> out;
    for (const std::string& line : log)
      if (line.find(":update") == std::string::npos) out.push_back(line);
    return out;
  }
  std::vector<std::string> Updates() const { return Lines(":update"); }

  static ScriptedState& Scripted(State* s) { return dynamic_cast<ScriptedState&>(*s); }
  double Now() const { return engine.time().time; }

  std::vector<std::string> log;
  std::vector<std::unique_ptr<ScriptedState>> templates;
  FSMSystem* system = nullptr;
  std::vector<TestFSM*> machines;
};

}  // namespace fsmtest
