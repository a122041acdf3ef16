#pragma once
#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "app/desktop/Window.h"
#include "engine/core/Engine.h"
#include "render/DrawModule.h"

namespace engine {
class ManualInput;
}

namespace patrol {

// The game in a window, one frame at a time: routes the window's input (UI first, then the
// floating joystick, keys and pad), pauses on focus loss, steps the engine and draws.
class DesktopSession {
 public:
  DesktopSession(const Options& options, engine::Engine& engine, Window& window,
                 std::filesystem::path dataDir);
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // One frame with this input and frame time, drawn unless `draw` is off; false once the
  // player closed the window or the game quit.
  bool Step(const WindowInput& in, float dt, bool draw = true);

  // The name the window's focus loss pauses the game under.
  static constexpr const char* kFocusPause = "focus";

  // Out of focus (the settings' pause is the game's own).
  bool Paused() const { return paused_; }
  bool InspectorShown() const { return inspector_; }
  glm::ivec2 Size() const { return size_; }
  render::Image Capture() const { return draw_.renderer().Capture(size_.x, size_.y); }

 private:
  void RouteInput(const WindowInput& in);

  const Options& options_;
  engine::Engine& engine_;
  Window& window_;
  std::filesystem::path dataDir_;
  render::DrawModule& draw_;  // owned by the engine, removed with this session
  engine::ManualInput* manual_ = nullptr;
  glm::ivec2 size_{0};
  bool paused_ = false;
  bool inspector_ = false;
  int stickStep_ = 0;  // the stick's last push while paused: -1 up, 1 down, 0 neither
};

}  // namespace patrol
