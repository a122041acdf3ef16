#pragma once
#include "engine/core/Component.h"
#include "framework/installers/IInstaller.h"

namespace Morvane {

class Bootstrap;

// A start-up step placed in the scene. The bootstrap runs every installer once, in ascending
// Order, before it raises its start events.
class Installer : public engine::Component, public IInstaller {
 public:
  int Order() const override = 0;
  void Process() override = 0;

 protected:
  // The scene's bootstrap; throws std::logic_error when there is none.
  Bootstrap& RequireBootstrap() const;
};

}  // namespace Morvane
