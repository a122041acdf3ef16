#pragma once
#include <vector>

#include "engine/ui/UIDrawItem.h"

namespace engine {

class Scene;

// Every visible widget of every active canvas as plain draw items, laid out now for the
// screen, back to front; world-space panels come first, already projected through the
// main camera. The window's renderer reads the same list from UILayoutModule, built after
// the cameras moved; this lays out on demand (tests, tools).
class UIRoot {
 public:
  // For the engine's Screen size (the window keeps it equal to the drawable size).
  static std::vector<UIDrawItem> CollectDrawList(Scene& scene);
  static std::vector<UIDrawItem> CollectDrawList(Scene& scene, int screenWidth, int screenHeight);
};

}  // namespace engine
