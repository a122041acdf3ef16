/*
 * Announces the spot on the signal bus when it starts, passing itself along.
 */
#include "events/EventLevelDataComponent.h"

#include "engine/core/Engine.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/EventLevelSignal.h"

void EventLevelDataComponent::Start() {
  engine().Module<engine::SignalBus>().Get<EventLevelSignal>().Dispatch(this);
}
