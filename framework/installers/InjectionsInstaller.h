#pragma once
#include <vector>

#include "engine/core/Asset.h"
#include "framework/installers/Installer.h"

namespace Morvane {

// Writes the shared objects (screens, config, records, and the extra assets listed here) into
// every field of every game system whose declared type accepts them, when the game pre-starts.
class InjectionsInstaller : public Installer {
 public:
  int Order() const override { return 100; }
  void Process() override;
  // A removed installer must not be called by the bootstrap any more.
  void OnDestroy() override;
  void Inject();

  ENGINE_FIELDS(Installer, additionalInjections)

 private:
  std::vector<engine::Asset*> additionalInjections;
};

}  // namespace Morvane
