#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "render/Screenshot.h"

namespace render {

class WorldPass;
class HudPass;

// Draws one frame of the game into the current GL framebuffer: the world from the main
// camera, then the HUD (screen- and world-space UI, the floating joystick, overlays).
class GameRenderer {
 public:
  GameRenderer();
  ~GameRenderer();
  GameRenderer(const GameRenderer&) = delete;
  GameRenderer& operator=(const GameRenderer&) = delete;

  struct Overlay {
    bool paused = false;     // the window lost focus
    bool inspector = false;  // the live records view (F1)
    float deltaTime = 1.0f / 60.0f;
  };
  // Reads the engine and never changes it: the world from its cameras and renderers, the
  // HUD from the UI's draw items of this frame.
  void Draw(const engine::Engine& engine, int width, int height, const Overlay& overlay);
  Image Capture(int width, int height) const { return ReadFramebuffer(width, height); }

  // Pointer for the inspector window (pixels, origin top-left).
  void SetPointer(float x, float y, bool down);

 private:
  std::unique_ptr<WorldPass> world_;
  std::unique_ptr<HudPass> hud_;
};

}  // namespace render
