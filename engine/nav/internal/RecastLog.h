#pragma once
#include <Recast.h>

namespace engine::nav {

// Baking problems reach our log instead of vanishing.
class RecastLog final : public rcContext {
 public:
  RecastLog() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override;
};

}  // namespace engine::nav
