/*
 * Ties the step to one trigger zone: OnBegin finds it, subscribes and turns the arrow to it, a
 * Prison trigger calls Complete, and OnComplete unsubscribes.
 */
#include "tutorial/steps/SendToJailStep.h"

#include "engine/core/GameObject.h"
#include "services/AnalyticsEvents.h"
#include "tutorial/DataBaseTutorial.h"
#include "tutorial/LookAtTargetComponent.h"
#include "tutorial/TutorialSystem.h"

namespace Snippets::Tutorial {

void SendToJailStep::OnBegin() {
  DataBaseTutorial* database = DataBaseTutorial::Instance(System()->engine());
  _jailZone = database ? database->JailZone() : nullptr;
  TriggerZoneComponent* zone = _jailZone.Get();
  // Without a database the zone is null too, so this return also covers the use of database below.
  if (!zone) return;
  zone->OnZoneTrigger.Subscribe(this, &SendToJailStep::OnZoneTrigger);
  if (LookAtTargetComponent* arrow = database->Arrow()) arrow->SetTarget(&zone->gameObject());
}

void SendToJailStep::OnZoneTrigger(ZoneType zoneType, TriggerStateType) {
  if (zoneType == ZoneType::Prison) Complete();
}

void SendToJailStep::OnComplete() {
  // Unhooked so that later visits to the zone do not complete a step that is over.
  if (TriggerZoneComponent* zone = _jailZone.Get())
    zone->OnZoneTrigger.Unsubscribe(this, &SendToJailStep::OnZoneTrigger);
  if (TutorialSystem* runner = System()) AnalyticsEvents::TutorialStepCompleted(runner->engine(), 2);
}

}  // namespace Snippets::Tutorial
