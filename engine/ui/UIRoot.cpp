/*
 * Builds the draw list on demand by walking the UI with a visitor that turns each node into draw
 * items.
 */
#include "engine/ui/UIRoot.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UITree.h"

namespace engine {

std::vector<UIDrawItem> UIRoot::CollectDrawList(Scene& scene) {
  const glm::vec2 size = UITree::ScreenSize(scene.engine());
  return CollectDrawList(scene, static_cast<int>(size.x), static_cast<int>(size.y));
}

std::vector<UIDrawItem> UIRoot::CollectDrawList(Scene& scene, int screenWidth, int screenHeight) {
  std::vector<UIDrawItem> out;
  const glm::vec2 screen(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
  // The walk really places canvases and objects, so a size other than the engine's leaves their
  // Transforms laid out for it until the next layout.
  UITree::Walk(scene.engine(), screen, Camera::Main(scene),
               [&out](const UINode& node) { UIDrawList::Add(node, out); });
  return out;
}

}  // namespace engine
