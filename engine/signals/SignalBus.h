#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/signals/Signal.h"

namespace engine {

// The game's typed signal registry: one signal object per class, created on first request.
// Clearing drops every signal and with it every listener; later requests get fresh ones.
class SignalBus : public EngineModule {
 public:
  explicit SignalBus(Engine& engine) : EngineModule(engine) {}

  template <class S>
  S& Get() {
    static_assert(std::is_base_of_v<SignalBase, S>);
    auto& slot = signals_[std::type_index(typeid(S))];
    if (!slot) slot = std::make_unique<S>();
    return static_cast<S&>(*slot);
  }
  template <class S>
  bool Has() const {
    return signals_.count(std::type_index(typeid(S))) != 0;
  }

  void Clear();
  std::size_t SignalCount() const { return signals_.size(); }

 private:
  std::unordered_map<std::type_index, std::unique_ptr<SignalBase>> signals_;
  // Cleared signals are kept until the next clear, so a dispatch that triggered the
  // clear can unwind safely.
  std::vector<std::unique_ptr<SignalBase>> retired_;
};

}  // namespace engine
