#include "framework/states/GameState.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "framework/states/SystemHooks.h"

namespace Morvane {

class GameState::Data {
 public:
  // A listed system, with the means to tell its component has been destroyed.
  struct ListedSystem {
    IGameSystem* system;
    engine::Handle<engine::Component> component;  // unset for systems that are not components
    bool isComponent;

    IGameSystem* Live() const { return !isComponent || component ? system : nullptr; }
  };
  using SystemList = std::vector<ListedSystem>;

  // Calls over a copy: a hook may change the game state and re-enter these lists.
  static void CallAll(SystemList list, void (IGameSystem::*hook)()) { CallEach(list, hook); }
  // The per-frame lists are never changed once complete, so they are walked as they are
  // (by index, in case), without the copy a frame would otherwise allocate.
  static void CallEach(const SystemList& list, void (IGameSystem::*hook)()) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (IGameSystem* live = list[i].Live()) (live->*hook)();
  }
  // A one-time list is taken before it runs, so a re-entrant call cannot run it twice.
  static void RunOnce(SystemList& list, void (IGameSystem::*hook)()) {
    CallAll(std::exchange(list, {}), hook);
  }

  Data(const std::vector<IGameSystem*>& systems, const engine::Time& clock)
      : clock_(clock), builtFrame_(clock.frameCount) {
    for (IGameSystem* s : systems) {
      auto* component = dynamic_cast<engine::Component*>(s);
      entries_.push_back({ListedSystem{s, engine::Handle<engine::Component>(component), component != nullptr},
                          SystemHooks::Require(*s)});
    }
    GameStartingSystems = Filter(kHookOnGameStart);
    StateEnteringSystems = Filter(kHookOnStateEnter);
    InitingSystems = Filter(kHookOnInit);
    StateExitingSystems = Filter(kHookOnStateExit);
    GameEndingSystems = Filter(kHookOnGameEnd);
  }

  // The per-frame lists are completed once the frame the state was built in is over, so
  // the start-up frame's update reaches no system.
  void CompleteFrameLists() {
    if (complete_ || clock_.frameCount <= builtFrame_) return;
    complete_ = true;
    UpdatingSystems = Filter(kHookOnUpdate);
    LateUpdatingSystems = Filter(kHookOnLateUpdate);
    FixedUpdatingSystems = Filter(kHookOnFixedUpdate);
    TickingSystems = Filter(kHookOnCustomTick);
  }

  SystemList* ListOf(std::uint32_t hook) {
    switch (hook) {
      case kHookOnGameStart:
        return &GameStartingSystems;
      case kHookOnStateEnter:
        return &StateEnteringSystems;
      case kHookOnInit:
        return &InitingSystems;
      case kHookOnUpdate:
        return &UpdatingSystems;
      case kHookOnLateUpdate:
        return &LateUpdatingSystems;
      case kHookOnFixedUpdate:
        return &FixedUpdatingSystems;
      case kHookOnCustomTick:
        return &TickingSystems;
      case kHookOnStateExit:
        return &StateExitingSystems;
      case kHookOnGameEnd:
        return &GameEndingSystems;
      default:
        throw std::invalid_argument("not a single system hook");
    }
  }

  SystemList GameStartingSystems;
  SystemList StateEnteringSystems;
  SystemList InitingSystems;
  SystemList UpdatingSystems;
  SystemList LateUpdatingSystems;
  SystemList FixedUpdatingSystems;
  SystemList TickingSystems;  // kept for completeness; nothing calls OnCustomTick
  SystemList StateExitingSystems;
  SystemList GameEndingSystems;

 private:
  struct Entry {
    ListedSystem listed;
    std::uint32_t hooks;
  };
  SystemList Filter(std::uint32_t hook) const {
    SystemList out;
    for (const Entry& e : entries_)
      if (e.hooks & hook) out.push_back(e.listed);
    return out;
  }

  const engine::Time& clock_;
  std::int64_t builtFrame_;
  bool complete_ = false;
  std::vector<Entry> entries_;
};

GameState::GameState(GameStateID id, std::vector<IGameSystem*> systems, const engine::Time& clock)
    : ID(id), Systems(std::move(systems)), data(std::make_unique<Data>(Systems, clock)) {
  statesIncludingSubstates_.push_back(this);
}

GameState::~GameState() = default;

void GameState::GameStart() {
  const auto states = statesIncludingSubstates_;
  for (GameState* s : states) Data::RunOnce(s->data->GameStartingSystems, &IGameSystem::OnGameStart);
}

void GameState::Init() {
  const auto states = statesIncludingSubstates_;
  for (GameState* s : states) Data::RunOnce(s->data->InitingSystems, &IGameSystem::OnInit);
}

void GameState::GameEnd() {
  const auto states = statesIncludingSubstates_;
  for (GameState* s : states) Data::RunOnce(s->data->GameEndingSystems, &IGameSystem::OnGameEnd);
}

void GameState::EnterState(GameStateID id) {
  if (id != ID) return;
  Init();
  Data::CallAll(data->StateEnteringSystems, &IGameSystem::OnStateEnter);
}

void GameState::ExitState(GameStateID id) {
  if (id != ID) return;
  Data::CallAll(data->StateExitingSystems, &IGameSystem::OnStateExit);
}

void GameState::Update() {
  // Joined states are fixed once the game is assembled; walked by index all the same.
  for (std::size_t i = 0; i < statesIncludingSubstates_.size(); ++i) {
    GameState* s = statesIncludingSubstates_[i];
    s->data->CompleteFrameLists();
    Data::CallEach(s->data->UpdatingSystems, &IGameSystem::OnUpdate);
  }
}

void GameState::LateUpdate() {
  // Joined states are fixed once the game is assembled; walked by index all the same.
  for (std::size_t i = 0; i < statesIncludingSubstates_.size(); ++i) {
    GameState* s = statesIncludingSubstates_[i];
    s->data->CompleteFrameLists();
    Data::CallEach(s->data->LateUpdatingSystems, &IGameSystem::OnLateUpdate);
  }
}

void GameState::FixedUpdate() {
  // Joined states are fixed once the game is assembled; walked by index all the same.
  for (std::size_t i = 0; i < statesIncludingSubstates_.size(); ++i) {
    GameState* s = statesIncludingSubstates_[i];
    s->data->CompleteFrameLists();
    Data::CallEach(s->data->FixedUpdatingSystems, &IGameSystem::OnFixedUpdate);
  }
}

void GameState::JoinStates(const std::vector<GameState*>& begin, const std::vector<GameState*>& end) {
  std::vector<GameState*> joined(begin);
  joined.insert(joined.end(), statesIncludingSubstates_.begin(), statesIncludingSubstates_.end());
  joined.insert(joined.end(), end.begin(), end.end());
  statesIncludingSubstates_ = std::move(joined);
}

std::size_t GameState::ListSize(std::uint32_t hook) const {
  data->CompleteFrameLists();
  return data->ListOf(hook)->size();
}

}  // namespace Morvane
