#include "events/EventPlacement.h"

#include "engine/core/GameObject.h"
#include "fsm/FSMBehaviour.h"

void PlaceOnMarker(FSMBehaviour& character, const engine::GameObject& marker) {
  // A walking agent takes up wherever its object is moved to.
  engine::Transform& t = character.transform();
  t.SetPosition(marker.transform().position());
  t.SetRotation(marker.transform().rotation());
}
