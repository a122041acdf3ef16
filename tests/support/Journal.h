#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"

namespace support {

// What happened, in order, as "<object name>:<event>", kept per engine.
class Journal : public engine::EngineModule {
 public:
  explicit Journal(engine::Engine& engine) : EngineModule(engine) {}
  std::vector<std::string> lines;
};

inline void Note(const engine::Component& c, std::string_view what) {
  c.engine().Module<Journal>().lines.push_back(c.gameObject().GetName() + ":" + std::string(what));
}

}  // namespace support
