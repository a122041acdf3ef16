#pragma once
#include <cstdint>

#include "city/BuyComponent.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "tutorial/TutorialStep.h"

class CameraSwitcherSignal;
namespace Morvane {
class PlayerData;
class GameData;
}  // namespace Morvane
namespace engine {
class Engine;
}

namespace Snippets::Tutorial {

class LookAtTargetComponent;

// Show a region that can be bought: once the officer has its level and its price, the
// tutorial camera looks at its purchase zone for 2 s, then the player camera returns.
class BuyRegionStep : public TutorialStep {
 public:
  static constexpr float DELAY_WAIT = 1.0f;
  static constexpr float SHOW_TIME = 2.0f;

  void OnBegin() override;
  void OnUpdate() override {}
  void OnComplete() override;

  void VisitFields(engine::FieldVisitor& visitor) override {
    engine::Visit(visitor, "_indexBuyRegion", _indexBuyRegion);
  }

 private:
  engine::Routine Wait(engine::Engine& engine);
  engine::Routine Show();
  bool Affordable() const;

  std::int32_t _indexBuyRegion = 0;
  Morvane::PlayerData* _playerData = nullptr;
  Morvane::GameData* _gameData = nullptr;
  // The zone whose record (price and level) is read: the record is the zone's own.
  engine::Handle<BuyComponent> _dataAreaBuy;
  CameraSwitcherSignal* _cameraSwitcher = nullptr;
  engine::Handle<LookAtTargetComponent> _arrow;
};

}  // namespace Snippets::Tutorial
