/*
 * Drives each spot through a loop of set up, wait, start and finish. A spot's signal reaches
 * OnEventLevel, which makes an event, links it with the spot and subscribes to its finish and to
 * the area's triggers. Those triggers fill and thin the sign-up list, from which OnUpdate decides
 * whether to start or finish the event. A finish comes back through OnFinishEventFSM into
 * OnEventLevel, which puts a new event in the old one's place.
 */
#include "events/EventLevelSystem.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "criminals/EnemyBaseFSM.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/signals/SignalBus.h"
#include "events/EventLevelBehaviourFSM.h"
#include "events/EventLevelDataComponent.h"
#include "events/EventLevelFactory.h"
#include "framework/records/GameConfig.h"
#include "framework/signals/EventLevelSignal.h"

void EventLevelSystem::OnInit() {
  _triggerEvents.clear();
  // Before the level's spots start: a spot that announces itself earlier is left empty.
  engine().Module<engine::SignalBus>().Get<EventLevelSignal>().AddListener(this,
                                                                           &EventLevelSystem::OnEventLevel);
  subscribed_ = true;
}

void EventLevelSystem::OnDestroy() {
  auto& bus = engine().Module<engine::SignalBus>();
  if (subscribed_ && bus.Has<EventLevelSignal>())
    bus.Get<EventLevelSignal>().RemoveListener(this, &EventLevelSystem::OnEventLevel);
  subscribed_ = false;
  for (const SpotEntry& entry : _triggerEvents)
    if (EventLevelDataComponent* data = entry.data.Get())
      if (EventLevelBehaviourFSM* event = data->CurrentEvent.Get()) StopListening(*data, *event);
  _triggerEvents.clear();
}

std::size_t EventLevelSystem::Index(EventLevelType type) {
  const auto i = static_cast<std::size_t>(type);
  // KindCounts has five slots: StealsBag (4) keeps its own, while 5 or a negative value falls back
  // to slot 0, shared with None.
  return i < KindCounts{}.size() ? i : 0;
}

void EventLevelSystem::OnEventLevel(EventLevelDataComponent* data) {
  if (!data) return;
  // Stays at the end for a new spot. With spots A, B, C and B set up again, B is erased at 1 and
  // reinserted at 1, giving A, B, C once more.
  std::size_t slot = _triggerEvents.size();
  for (std::size_t i = 0; i < _triggerEvents.size(); ++i) {
    if (_triggerEvents[i].data.Get() != data) continue;
    slot = i;
    _triggerEvents.erase(_triggerEvents.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  if (EventLevelBehaviourFSM* old = data->CurrentEvent.Get()) {
    // Must come before Listen below, which would otherwise subscribe to the same area a second
    // time.
    StopListening(*data, *old);
    old->RemoveFSM(0.0f);
    data->CurrentEvent = nullptr;
  }

  // From here a throw leaves the spot without an event and off _triggerEvents, so the per-frame
  // pass does not visit it.
  if (data->EventTypes().empty())
    throw std::logic_error("event spot '" + data->gameObject().GetName() + "' lists no kind of street event");
  const EventLevelFactory* factory = config ? config->EventLevelFactory() : nullptr;
  if (!factory) throw std::logic_error("GameConfig has no street-event factory (_eventLevelFactory)");
  EventLevelBehaviourFSM& event = factory->Get(GetEventType(*data), data->transform().position());
  data->CurrentEvent = &event;
  // Init reads this link to size the visibility reporter, so it has to be set before Init runs.
  event.CurrentEventData = data;
  Listen(*data, event);
  _triggerEvents.insert(_triggerEvents.begin() + static_cast<std::ptrdiff_t>(slot),
                        {data->AreaEvent(), data});
}

void EventLevelSystem::OnFinishEventFSM(EventLevelBehaviourFSM& event, EventLevelDataComponent* data) {
  // Reads the kind before OnEventLevel takes the old event away. An event whose start state gave
  // up is counted here too.
  ++finished_[Index(event.EventType())];
  OnEventLevel(data);
}

void EventLevelSystem::Listen(EventLevelDataComponent& data, EventLevelBehaviourFSM& event) {
  event.OnFinishEvent.Subscribe(this, &EventLevelSystem::OnFinishEventFSM);
  if (Morvane::CollisionListener* area = data.AreaEvent()) {
    area->TriggerEnter1Event.Subscribe(this, &EventLevelSystem::TriggerEnterEvent);
    area->TriggerExit1Event.Subscribe(this, &EventLevelSystem::TriggetExitEvent);
  }
}

void EventLevelSystem::StopListening(EventLevelDataComponent& data, EventLevelBehaviourFSM& event) {
  event.OnFinishEvent.Unsubscribe(this, &EventLevelSystem::OnFinishEventFSM);
  if (Morvane::CollisionListener* area = data.AreaEvent()) {
    area->TriggerEnter1Event.Unsubscribe(this, &EventLevelSystem::TriggerEnterEvent);
    area->TriggerExit1Event.Unsubscribe(this, &EventLevelSystem::TriggetExitEvent);
  }
}

EventLevelType EventLevelSystem::GetEventType(const EventLevelDataComponent& data) {
  const std::vector<EventLevelType>& types = data.EventTypes();
  if (types.empty()) return EventLevelType::None;
  // The draw is over list entries: with Smokes, Smokes, Fight the index is 0, 1 or 2, and Smokes
  // comes up two times in three.
  return types[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(types.size())))];
}

EventLevelDataComponent* EventLevelSystem::GetEventLevelData(
    const Morvane::CollisionListener& listener) const {
  for (const SpotEntry& entry : _triggerEvents)
    if (entry.area.Get() == &listener) return entry.data.Get();
  return nullptr;
}

void EventLevelSystem::TriggerEnterEvent(Morvane::CollisionListener& listener, engine::GameObject& obj) {
  auto* criminal = obj.GetComponent<EnemyBaseFSM>();
  // Of the conditions in CanTakePart just the arrest is tested here; a stunned criminal can sign
  // up and is dropped by ForgetUnavailable before CheckSpot counts.
  if (!criminal || criminal->IsArrested()) return;
  if (EventLevelDataComponent* data = GetEventLevelData(listener))
    if (EventLevelBehaviourFSM* event = data->CurrentEvent.Get()) event->RegisterCharacter(criminal);
}

void EventLevelSystem::TriggetExitEvent(Morvane::CollisionListener& listener, engine::GameObject& obj) {
  auto* criminal = obj.GetComponent<EnemyBaseFSM>();
  if (!criminal) return;
  // Once it has started, the event keeps whoever wanders off.
  if (EventLevelDataComponent* data = GetEventLevelData(listener))
    if (EventLevelBehaviourFSM* event = data->CurrentEvent.Get(); event && !event->IsStartEvent)
      event->UnRegisterCharacter(criminal);
}

void EventLevelSystem::OnUpdate() {
  try {
    // A finish changes the spots and the event's list, so the rest waits for the next frame.
    for (std::size_t i = 0; i < _triggerEvents.size(); ++i)
      if (EventLevelDataComponent* data = _triggerEvents[i].data.Get(); data && CheckSpot(*data)) break;
  } catch (const std::exception& e) {
    engine::log::Debug("street events: the pass stopped for this frame: {}", e.what());
  }
}

bool EventLevelSystem::CheckSpot(EventLevelDataComponent& data) {
  EventLevelBehaviourFSM* event = data.CurrentEvent.Get();
  if (!event) return false;
  if (!event->IsStartEvent) {
    // A criminal beaten or arrested while it waited here is in no state to join in.
    event->ForgetUnavailable();
    // After the clean-up the raw size equals the number able to take part: two signed up and one
    // of them stunned leaves 1, short of a needed 2.
    if (static_cast<std::int32_t>(event->RegisterCharacters.size()) >= event->CountRegisterCharacter) {
      event->StartEvent();
      // StartEvent refuses while the event is in view, so the flag is read back; a refused start
      // is not counted and is tried again on a later pass.
      if (event->IsStartEvent) ++started_[Index(event->EventType())];
    }
    if (!event->IsStartEvent) return false;
  }
  // Read in place (a copy would cost an allocation every frame): nothing here changes the
  // list until the finish, after which the loop is left.
  const auto& characters = event->RegisterCharacters;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const auto* criminal = dynamic_cast<const EnemyBaseFSM*>(characters[i].Get());
    if (criminal && criminal->IsInStateOf(criminal->RunAwayFromPoliceman())) {
      event->FinishEvent();
      // FinishEvent has emptied the list that characters refers to, so the loop must not go on.
      return true;
    }
  }
  return false;
}
