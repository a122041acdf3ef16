/*
 * Switches the smoking props on at the start, skipping empty handles.
 */
#include "events/SmokeFSM.h"

void SmokeFSM::StartEventInternal() {
  for (const engine::Handle<engine::GameObject>& handle : _cigares)
    if (engine::GameObject* prop = handle.Get()) prop->SetActive(true);
}
