/*
 * Waits for a purchase zone's buy event, then lifts the listed objects in turn and destroys each
 * when its tween completes. The end of Lift and OnDestroy both go through StopListening, whose
 * flag makes a second call do nothing.
 */
#include "city/AnimationBuyRegionComponent.h"

#include "city/BuyComponent.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"

// Subscribing cannot wait for Start: a zone already bought raises its event from its own Start.
void AnimationBuyRegionComponent::Awake() {
  if (BuyComponent* zone = _buyComponent.Get()) {
    zone->OnBuyEvent.Subscribe(this, &AnimationBuyRegionComponent::OnBuy);
    listening_ = true;
  }
}

void AnimationBuyRegionComponent::OnDestroy() {
  StopListening();
}

void AnimationBuyRegionComponent::StopListening() {
  if (!listening_) return;
  listening_ = false;
  if (BuyComponent* zone = _buyComponent.Get())
    zone->OnBuyEvent.Unsubscribe(this, &AnimationBuyRegionComponent::OnBuy);
}

void AnimationBuyRegionComponent::OnBuy() {
  StartRoutine(Lift());
}

engine::Routine AnimationBuyRegionComponent::Lift() {
  // A copy: the list is emptied at the end, and a barricade may be gone before its turn.
  const std::vector<engine::Handle<engine::GameObject>> barricades = _objs;
  for (const engine::Handle<engine::GameObject>& handle : barricades) {
    if (engine::GameObject* barricade = handle.Get()) {
      engine::Transform& t = barricade->transform();
      engine::tween::MoveY(t, t.position().y + LIFT_HEIGHT, LIFT_TIME).OnComplete([handle] {
        if (engine::GameObject* gone = handle.Get()) gone->scene().Destroy(*gone);
      });
    }
    // Shorter than a lift, so lifts overlap: the fifth begins at 0.28 s, before the first ends at
    // 0.3 s.
    co_await engine::WaitForSeconds{NEXT_DELAY};
  }
  _objs.clear();
  StopListening();
}
