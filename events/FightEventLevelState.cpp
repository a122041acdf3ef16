/*
 * Starts a fight by pairing criminals with markers by index: the first signed up takes the first
 * marker found, the second the next. A missing criminal or marker finishes the event at once.
 */
#include "events/FightEventLevelState.h"

#include "criminals/EnemyBaseFSM.h"
#include "engine/core/GameObject.h"
#include "events/EventLevelBehaviourFSM.h"
#include "events/EventPlacement.h"
#include "events/PointEventLevelComponent.h"

void FightEventLevelState::OnEnter() {
  _eventFSM = GetFSM<EventLevelBehaviourFSM>();
  EventLevelBehaviourFSM* event = _eventFSM.Get();
  if (!event) return;
  _pointsFight.clear();
  for (PointEventLevelComponent* point :
       event->gameObject().GetComponentsInChildren<PointEventLevelComponent>())
    _pointsFight.emplace_back(point);
  const auto characters = event->RegisterCharacters;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    auto* criminal = dynamic_cast<EnemyBaseFSM*>(characters[i].Get());
    // A fighter short, or a marker short: there is no fight to be had.
    if (!criminal || !EventLevelBehaviourFSM::CanTakePart(criminal) || i >= _pointsFight.size() ||
        !_pointsFight[i].Get()) {
      // With three criminals and two markers, i = 2 ends up here after the first two were placed;
      // FinishEvent then sends them to Idle.
      event->FinishEvent();
      return;
    }
    PlaceOnMarker(*criminal, _pointsFight[i].Get()->gameObject());
    criminal->StartAnimation(i == 0 ? FIRST_ANIMATION : OTHER_ANIMATION);
  }
}
