#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace engine {

class GameObject;

enum class UIDrawKind { Image, Text, Slider };
ENGINE_ENUM_NAMES(UIDrawKind, Image, Text, Slider)

// What an image's sprite draws as. Handcuffs, Bolt and Burst are the upgrade icons (carrying
// capacity, speed and impact force); Gear, Speaker and Vibration the settings' icons; a
// switch is a toggle drawn on or off.
enum class UIShape {
  Rect,
  RoundedRect,
  Circle,
  Coin,
  Ring,
  Arrow,
  Lock,
  Handcuffs,
  Bolt,
  Burst,
  Gear,
  Speaker,
  Vibration,
  ToggleOn,
  ToggleOff
};
ENGINE_ENUM_NAMES(UIShape, Rect, RoundedRect, Circle, Coin, Ring, Arrow, Lock, Handcuffs, Bolt, Burst, Gear,
                  Speaker, Vibration, ToggleOn, ToggleOff)

// One widget to draw this frame, in drawing order, as plain values: a renderer draws from
// these fields alone and never reads the widgets. Geometry is in screen pixels with the
// origin at the bottom-left, y up (quad.ToTopLeftOrigin(height) for a y-down renderer).
// Colours already include CanvasGroup alpha and the button state tint.
struct UIDrawItem {
  UIDrawKind kind = UIDrawKind::Image;
  const GameObject* object = nullptr;  // where it came from, for tests and tools only
  bool worldSpace = false;
  UIQuad quad;
  float scale = 1.0f;     // screen pixels per canvas unit
  float depth = 0.0f;     // world-space panels: distance in front of the camera
  glm::vec4 color{1.0f};  // images and texts; a slider's tint, already applied to its colours
  bool focused = false;   // belongs to the widget the pad's focus is on: drawn highlighted

  // Images: the shape filled to fillAmount (1 when the image has no fill method).
  UIShape shape = UIShape::Rect;
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  // Drawn in the grey look (the "grayscale" material): `color` is grey already, and a
  // renderer greys the accents it adds to a shape of its own accord too.
  bool grayscale = false;

  // Texts.
  std::string text;
  float fontSize = 0.0f;  // screen pixels
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool bold = false;

  // Sliders: track, filled part up to `value` (0..1) and, when shown, the handle.
  glm::vec4 trackColor{1.0f};
  glm::vec4 fillColor{1.0f};
  glm::vec4 handleColor{1.0f};
  float value = 0.0f;
  bool showHandle = false;
};

}  // namespace engine
