#pragma once
#include <vector>

#include "engine/ui/UIDrawItem.h"

namespace engine {

class Scene;

// What the renderer asks of the UI each frame: every visible widget of every active
// canvas, laid out for the screen, back to front. The renderer (Dear ImGui draw lists)
// draws by kind: images as their sprite shape filled per fillMethod/fillAmount, texts
// aligned in their quad at fontSize, sliders as track, fill and optional handle.
// World-space panels come first, already projected through the main camera.
class UIRoot {
 public:
  // For the engine's Screen size (the window keeps it equal to the drawable size).
  static std::vector<UIDrawItem> CollectDrawList(Scene& scene);
  static std::vector<UIDrawItem> CollectDrawList(Scene& scene, int screenWidth, int screenHeight);
};

}  // namespace engine
