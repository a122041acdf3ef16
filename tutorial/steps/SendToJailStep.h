#pragma once
#include "city/TriggerZoneComponent.h"
#include "engine/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace Snippets::Tutorial {

// Take the prisoner to the station: done as soon as the officer steps on (or off) the
// prison zone.
class SendToJailStep : public TutorialStep {
 public:
  void OnBegin() override;
  void OnUpdate() override {}
  void OnComplete() override;

 private:
  void OnZoneTrigger(ZoneType zoneType, TriggerStateType triggerState);

  engine::Handle<TriggerZoneComponent> _jailZone;
};

}  // namespace Snippets::Tutorial
