#pragma once
#include <glm/mat4x4.hpp>

#include "engine/core/Engine.h"

struct ImFont;

namespace render {

// The screen-space layer drawn with Dear ImGui draw lists: the UI's draw items of the frame
// (screen- and world-space canvases, as plain shapes, texts and sliders), the floating
// joystick, the paused banner and the live records inspector. Reads, never writes.
class HudPass {
 public:
  HudPass();
  ~HudPass();
  HudPass(const HudPass&) = delete;
  HudPass& operator=(const HudPass&) = delete;

  void SetPointer(float x, float y, bool down);
  void Draw(const engine::Engine& engine, int width, int height, bool paused, bool inspector, float dt,
            const glm::mat4& viewProjection);

 private:
  ImFont* regular_ = nullptr;
  ImFont* bold_ = nullptr;
  ImFont* small_ = nullptr;  // the inspector: desktop-sized text
  float pointerX_ = 0, pointerY_ = 0;
  bool pointerDown_ = false;
};

}  // namespace render
