#pragma once
#include <memory>

#include "engine/core/EngineModule.h"
#include "render/GameRenderer.h"

namespace render {

// Puts the drawing in the frame's draw phase: after the cameras, before the frame's
// deferred destruction, as the engine orders it. Needs a current GL context for its
// whole life; the window owner removes it before closing the context.
class DrawModule : public engine::EngineModule {
 public:
  explicit DrawModule(engine::Engine& engine) : EngineModule(engine) {}

  void SetTarget(int width, int height, const GameRenderer::Overlay& overlay) {
    width_ = width;
    height_ = height;
    overlay_ = overlay;
  }
  GameRenderer& renderer() { return renderer_; }
  void OnDraw() override { renderer_.Draw(engine(), width_, height_, overlay_); }

 private:
  GameRenderer renderer_;
  int width_ = 1;
  int height_ = 1;
  GameRenderer::Overlay overlay_;
};

}  // namespace render
