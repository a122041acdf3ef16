#pragma once

namespace engine {
class GameObject;
}
class FSMBehaviour;

// Puts a character of a street event where a marker of the event's template stands, facing
// the way the marker faces.
void PlaceOnMarker(FSMBehaviour& character, const engine::GameObject& marker);
