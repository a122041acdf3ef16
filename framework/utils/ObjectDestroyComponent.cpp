/*
 * Schedules its object's destruction at start, using the delay field.
 */
#include "framework/utils/ObjectDestroyComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Morvane {

void ObjectDestroyComponent::Start() {
  engine().Destroy(gameObject(), _timeDestroy);
}

}  // namespace Morvane
