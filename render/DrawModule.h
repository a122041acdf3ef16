#pragma once
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/ui/UILayoutModule.h"
#include "render/GameRenderer.h"

namespace render {

// Puts the drawing in the frame's draw phase: after the cameras, before the frame's
// deferred destruction, as the engine orders it. Needs a current GL context for its
// whole life; the window owner removes it before closing the context. While it is there,
// the UI keeps its draw items for it.
class DrawModule : public engine::EngineModule {
 public:
  explicit DrawModule(engine::Engine& engine) : EngineModule(engine) {
    engine.Module<engine::UILayoutModule>().SetKeepDrawItems(true);
  }
  ~DrawModule() override {
    if (auto* ui = engine().FindModule<engine::UILayoutModule>()) ui->SetKeepDrawItems(false);
  }

  void SetTarget(int width, int height, const GameRenderer::Overlay& overlay) {
    width_ = width;
    height_ = height;
    overlay_ = overlay;
  }
  // Off, the frame runs without drawing (an idle paused window keeps what it showed).
  void SetDrawing(bool on) { drawing_ = on; }
  bool Drawing() const { return drawing_; }
  GameRenderer& renderer() { return renderer_; }
  void OnDraw() override {
    if (drawing_) renderer_.Draw(std::as_const(engine()), width_, height_, overlay_);
  }

 private:
  GameRenderer renderer_;
  int width_ = 1;
  int height_ = 1;
  GameRenderer::Overlay overlay_;
  bool drawing_ = true;
};

}  // namespace render
