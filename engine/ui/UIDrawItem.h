#pragma once
#include <glm/vec4.hpp>

#include "engine/ui/UIGeometry.h"

namespace engine {

class Canvas;
class GameObject;
class UIImage;
class UISlider;
class UIText;

enum class UIDrawKind { Image, Text, Slider };

// One widget to draw this frame, in drawing order. Geometry is in screen pixels with the
// origin at the bottom-left, y up (quad.ToTopLeftOrigin(height) for a y-down renderer).
// The widget pointer (one of image/text/slider, by kind) carries what to draw; the colour
// here already includes CanvasGroup alpha and the button state tint. Valid until the
// scene next changes; build the list and draw it within the frame.
struct UIDrawItem {
  UIDrawKind kind = UIDrawKind::Image;
  const GameObject* object = nullptr;
  const Canvas* canvas = nullptr;
  bool worldSpace = false;
  UIQuad quad;
  float scale = 1.0f;     // screen pixels per canvas unit
  float depth = 0.0f;     // world-space panels: distance in front of the camera
  glm::vec4 color{1.0f};  // images and texts; sliders tint their own colours with it
  float fontSize = 0.0f;  // texts, in screen pixels
  const UIImage* image = nullptr;
  const UIText* text = nullptr;
  const UISlider* slider = nullptr;
};

}  // namespace engine
