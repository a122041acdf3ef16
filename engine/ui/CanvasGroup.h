#pragma once
#include "engine/core/Component.h"

namespace engine {

// Fades and switches off a whole branch of UI at once: alpha multiplies into every widget
// below, interactable false stops its buttons and sliders, blocksRaycasts false lets
// pointers through it to whatever lies behind.
class CanvasGroup final : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  ENGINE_FIELDS(Component, alpha, interactable, blocksRaycasts)

  void SetAlpha(float a) { alpha = a; }
};

}  // namespace engine
