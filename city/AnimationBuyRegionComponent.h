#pragma once
#include <vector>

#include "city/BuyComponent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

// The barricades across a region's street: when the zone is bought they fly up one after
// another and are gone. Once per scene.
class AnimationBuyRegionComponent : public engine::Component {
 public:
  static constexpr float LIFT_HEIGHT = 10.0f;
  static constexpr float LIFT_TIME = 0.3f;
  static constexpr float NEXT_DELAY = 0.07f;

  void Awake() override;
  void OnDestroy() override;

  ENGINE_FIELDS(engine::Component, _objs, _buyComponent)

 private:
  void OnBuy();
  engine::Routine Lift();
  void StopListening();

  std::vector<engine::Handle<engine::GameObject>> _objs;
  engine::Handle<BuyComponent> _buyComponent;
  bool listening_ = false;
};
