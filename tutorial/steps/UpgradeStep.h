#pragma once
#include "city/TriggerZoneComponent.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "tutorial/TutorialStep.h"

class GameUI;
namespace engine {
class Engine;
}

namespace Snippets::Tutorial {

// Buy an upgrade: the arrow leads to the upgrade pad, the lesson's backdrop shows on the
// panel, and the first level of carrying capacity bought ends the tutorial.
class UpgradeStep : public TutorialStep {
 public:
  static constexpr float DELAY_SET_UP = 0.5f;

  void OnBegin() override;
  void OnUpdate() override {}
  void OnComplete() override;

 private:
  engine::Routine SetUp(engine::Engine& engine);

  engine::Handle<TriggerZoneComponent> _upgradeZone;
  engine::Handle<GameUI> _gameUI;
  bool listening_ = false;
};

}  // namespace Snippets::Tutorial
