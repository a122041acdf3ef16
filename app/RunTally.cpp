#include "app/RunTally.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameData.h"
#include "player/PlayerDataComponent.h"
#include "player/StackCharacterComponent.h"

namespace patrol {

void RunTally::Observe(engine::Engine& engine) {
  const Morvane::Bootstrap* boot = Morvane::Bootstrap::Instance(engine);
  const Morvane::GameData* data = boot ? boot->GameData() : nullptr;
  const PlayerDataComponent* officer = data ? data->PlayerData.Get() : nullptr;
  if (!officer) return;
  if (officer_.Get() != &officer->gameObject()) {
    // A new day's officer starts with an empty stack.
    officer_ = &officer->gameObject();
    carried_ = 0;
  }
  if (const StackCharacterComponent* stack = officer->Stack()) {
    const auto carried = static_cast<std::int64_t>(stack->Items().size());
    if (carried > carried_) arrests_ += static_cast<std::int32_t>(carried - carried_);
    carried_ = carried;
  }
}

}  // namespace patrol
