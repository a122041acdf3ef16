#pragma once
#include <vector>

#include "engine/core/EngineModule.h"

namespace engine {

class Canvas;

// Knows the engine's canvases and keeps the layout up to date: at the start of each frame
// (so Update reads widgets where they are on this screen) and again after the cameras
// moved (world-space panels facing the camera). Created by the first canvas.
class UILayoutModule final : public EngineModule {
 public:
  explicit UILayoutModule(Engine& engine) : EngineModule(engine) {}

  // Enabled canvases on active objects, in the order they were switched on.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  void Add(Canvas& c);
  void Remove(Canvas& c);

  // Re-anchors every UI object for the current screen size now.
  void Refresh();

  void OnInput() override { Refresh(); }
  void OnCameras() override { Refresh(); }

 private:
  std::vector<Canvas*> canvases_;
};

}  // namespace engine
