/*
 * Retires signals before parking them, so a dispatch under way stops before its next listener.
 */
#include "engine/signals/SignalBus.h"

namespace engine {

void SignalBus::Clear() {
  retired_.clear();
  for (auto& [type, signal] : signals_) {
    signal->Retire();
    retired_.push_back(std::move(signal));
  }
  signals_.clear();
}

}  // namespace engine
