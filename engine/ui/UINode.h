#pragma once
#include "engine/ui/UIGeometry.h"

namespace engine {

class Canvas;
class GameObject;

// One active UI object as the layout walk reaches it, in drawing order.
struct UINode {
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;  // the root canvas it belongs to
  UIRectArea rect;           // its rectangle in its own space (canvas units)
  UIQuad quad;               // where that lands on the screen
  float scale = 1.0f;        // screen pixels per canvas unit, roughly, for fonts and lines
  float depth = 0.0f;        // world-space canvases: distance in front of the camera
  bool onScreen = true;      // false when (part of) a world-space widget is behind the camera
  float alpha = 1.0f;        // product of the CanvasGroups above, itself included
  bool interactable = true;  // no CanvasGroup above says otherwise
  bool blocksRaycasts = true;
};

}  // namespace engine
