#include "app/desktop/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "app/desktop/RumbleHaptics.h"
#include "app/desktop/Window.h"
#include "engine/camera/Screen.h"
#include "engine/input/InputModule.h"
#include "engine/input/ManualInput.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/services/SystemUrlOpener.h"
#include "engine/ui/UIEventSystem.h"
#include "render/GameRenderer.h"

namespace patrol {
namespace {

std::filesystem::path ScreenshotName(const std::filesystem::path& dir) {
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
  return dir / (std::string("patrol-") + stamp + ".png");
}

}  // namespace

bool DesktopAvailable() { return Window::Available(); }

int RunDesktop(const Options& options, engine::Engine& engine, const std::filesystem::path& dataDir) {
  Window window(options.windowWidth, options.windowHeight, options.fullscreen);
  render::GameRenderer renderer;
  engine.Module<engine::Services>().SetHaptics(std::make_unique<RumbleHaptics>(window));
  auto& input = engine.Module<engine::InputModule>();
  // A joystick timeline (--input) replaces the player's hands.
  engine::ManualInput* manual = options.input ? nullptr : &input.manual();
  engine.Module<engine::Services>().SetUrlOpener(std::make_unique<engine::SystemUrlOpener>());
  auto& screen = engine.Module<engine::Screen>();
  auto& ui = engine.Module<engine::UIEventSystem>();
  glm::ivec2 size = window.DrawableSize();
  screen.SetSize(size.x, size.y);

  engine.LoadSceneNow(0);

  const bool capture = options.screenshot.has_value();
  const int frames = options.frames >= 0 ? options.frames : (capture ? 60 : -1);
  bool paused = false, inspector = false;
  float savedScale = 1.0f;
  double last = window.Seconds();
  for (int frame = 0; frames < 0 || frame < frames; ++frame) {
    WindowInput in = window.Poll();
    if (in.quit) break;
    if (in.toggleFullscreen) window.ToggleFullscreen();
    if (in.toggleInspector) inspector = !inspector;
    if (in.resized || window.DrawableSize() != size) {
      size = window.DrawableSize();
      screen.SetSize(std::max(size.x, 1), std::max(size.y, 1));
    }
    // Losing focus pauses game time; real-time waits and the UI keep going.
    if (in.focusLost && !paused && !capture) {
      paused = true;
      savedScale = engine.time().timeScale;
      engine.time().timeScale = 0.0f;
      input.floating().Cancel();
    }
    if (in.focusGained && paused) {
      paused = false;
      engine.time().timeScale = savedScale;
    }

    // Pointer: UI first; a press that hits no widget in the lower screen starts the joystick.
    const glm::vec2 p(in.pointer.x, static_cast<float>(size.y) - in.pointer.y);  // y up
    const glm::vec2 screenSize(static_cast<float>(size.x), static_cast<float>(size.y));
    if (!inspector) {
      if (in.pointerDown && !ui.PointerDown(0, p)) input.floating().Press(0, p, screenSize);
      if (in.pointerHeld) {
        ui.PointerMove(0, p);
        input.floating().Drag(0, p);
      }
      if (in.pointerUp) {
        ui.PointerUp(0, p);
        input.floating().Release(0);
      }
    }
    renderer.SetPointer(in.pointer.x, in.pointer.y, in.pointerHeld);
    if (manual) {
      glm::vec2 dir = input.floating().IsPressed() ? input.floating().Value() : in.keys + in.pad;
      manual->Set(engine::Joystick::Clamp(dir), input.floating().IsPressed() || dir != glm::vec2(0.0f));
    }

    const double now = window.Seconds();
    const float dt = capture ? options.frameTime : static_cast<float>(now - last);
    last = now;
    engine.Frame(dt);
    if (engine.QuitRequested()) break;

    renderer.Draw(engine, size.x, size.y, {paused, inspector, dt});
    if (capture && frame == frames - 1) {
      render::WritePng(renderer.Capture(size.x, size.y), *options.screenshot);
      std::printf("screenshot written to %s (%dx%d)\n", options.screenshot->string().c_str(), size.x, size.y);
    }
    if (in.screenshot) {
      const auto file = ScreenshotName(dataDir);
      render::WritePng(renderer.Capture(size.x, size.y), file);
      engine::log::Info("screenshot written to {}", file.string());
    }
    window.Swap();
  }
  engine.Quit();
  return 0;
}

}  // namespace patrol
