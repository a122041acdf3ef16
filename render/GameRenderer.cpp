/*
 * Runs one frame in a fixed order: clear to the sky colour, world if a camera was found, then the
 * HUD on top.
 */
#include "render/GameRenderer.h"

#include <epoxy/gl.h>

#include "render/HudPass.h"
#include "render/SceneCollector.h"
#include "render/WorldPass.h"

namespace render {

GameRenderer::GameRenderer() : world_(std::make_unique<WorldPass>()), hud_(std::make_unique<HudPass>()) {}
// Defined here, where WorldPass and HudPass are complete types, as unique_ptr needs in order to
// delete them.
GameRenderer::~GameRenderer() = default;

void GameRenderer::SetPointer(float x, float y, bool down) {
  hud_->SetPointer(x, y, down);
}

void GameRenderer::Draw(const engine::Engine& engine, int width, int height, const Overlay& overlay) {
  glViewport(0, 0, width, height);
  WorldDrawList list;
  const bool hasCamera = CollectWorld(engine, static_cast<float>(width) / static_cast<float>(height), list);
  glClearColor(list.sky.r, list.sky.g, list.sky.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (hasCamera) world_->Draw(list, width, height);
  // Drawn even without a camera, so menus still show.
  hud_->Draw(engine, width, height, overlay.paused, overlay.inspector, overlay.deltaTime,
             hasCamera ? list.projection * list.view : glm::mat4(1.0f));
}

}  // namespace render
