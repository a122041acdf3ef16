/*
 * Runs the shared-marker kind of event: entering moves each signed-up criminal to the marker,
 * starts his animation and makes his prop, and leaving destroys the props. A missing marker,
 * factory or criminal is thrown and caught within OnEnter, which then finishes the event, so a
 * failed start ends the way a played-out event does.
 */
#include "events/AnimEventLevelState.h"

#include <exception>
#include <stdexcept>

#include "criminals/EnemyBaseFSM.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "events/EventLevelBehaviourFSM.h"
#include "events/EventPlacement.h"
#include "events/PointEventLevelComponent.h"
#include "framework/records/GameConfig.h"
#include "player/items/ItemBaseComponent.h"
#include "player/items/ItemFactory.h"

void AnimEventLevelState::OnEnter() {
  _eventFSM = GetFSM<EventLevelBehaviourFSM>();
  EventLevelBehaviourFSM* event = _eventFSM.Get();
  if (!event) return;
  try {
    _point = event->gameObject().GetComponentInChildren<PointEventLevelComponent>();
    const PointEventLevelComponent* point = _point.Get();
    if (!point) throw std::logic_error("the event has no PointEventLevelComponent marker");
    ItemFactory* items = GameConfig() ? GameConfig()->ItemFactory() : nullptr;
    if (!items) throw std::logic_error("no item factory for the props");
    // Loops over a copy, so a change to the event's sign-up list during placing cannot invalidate
    // the iteration.
    const auto characters = event->RegisterCharacters;
    for (const engine::Handle<FSMBehaviour>& handle : characters) {
      auto* criminal = dynamic_cast<EnemyBaseFSM*>(handle.Get());
      if (!criminal || !EventLevelBehaviourFSM::CanTakePart(criminal))
        throw std::logic_error("a signed-up criminal is gone");
      // They all share the one marker; their agents shoulder them apart.
      PlaceOnMarker(*criminal, point->gameObject());
      criminal->StartAnimation(_nameAnim);
      _itemInstance = &items->Get(_itemType, criminal->gameObject());
      // With three criminals items_ ends up with three handles and _itemInstance with the third,
      // so cleaning up has to go through items_.
      items_.push_back(_itemInstance);
    }
  } catch (const std::exception& e) {
    engine::log::Debug("street event '{}' could not start: {}", event->gameObject().GetName(), e.what());
    event->FinishEvent();
  }
}

void AnimEventLevelState::OnExit() {
  for (const engine::Handle<ItemBaseComponent>& handle : items_)
    if (ItemBaseComponent* item = handle.Get()) item->engine().Destroy(item->gameObject());
  items_.clear();
}
