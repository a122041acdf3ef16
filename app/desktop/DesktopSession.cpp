#include "app/desktop/DesktopSession.h"

#include <algorithm>
#include <ctime>

#include "app/desktop/RumbleHaptics.h"
#include "engine/camera/Screen.h"
#include "engine/core/GamePause.h"
#include "engine/core/OutputFile.h"
#include "engine/input/InputModule.h"
#include "engine/input/ManualInput.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/services/SystemUrlOpener.h"
#include "engine/ui/UIEventSystem.h"

namespace patrol {
namespace {

std::filesystem::path ScreenshotName(const std::filesystem::path& dir) {
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
  return dir / (std::string("patrol-") + stamp + ".png");
}

}  // namespace

DesktopSession::DesktopSession(const Options& options, engine::Engine& engine, Window& window,
                               std::filesystem::path dataDir)
    : options_(options),
      engine_(engine),
      window_(window),
      dataDir_(std::move(dataDir)),
      draw_(engine.AddModule(std::make_unique<render::DrawModule>(engine))) {
  auto& services = engine.Module<engine::Services>();
  services.SetHaptics(std::make_unique<RumbleHaptics>(window));
  services.SetUrlOpener(std::make_unique<engine::SystemUrlOpener>());
  // A joystick timeline (--input) or the bot (--autopilot) replaces the player's hands.
  if (!options.input && !options.autopilot) manual_ = &engine.Module<engine::InputModule>().manual();
  size_ = window.DrawableSize();
  engine.Module<engine::Screen>().SetSize(std::max(size_.x, 1), std::max(size_.y, 1));
}

// The renderer's GL objects must go while the window's context still exists.
DesktopSession::~DesktopSession() {
  engine_.RemoveModule<render::DrawModule>();
}

void DesktopSession::RouteInput(const WindowInput& in) {
  auto& input = engine_.Module<engine::InputModule>();
  auto& ui = engine_.Module<engine::UIEventSystem>();
  const glm::vec2 p(in.pointer.x, static_cast<float>(size_.y) - in.pointer.y);  // y up
  const glm::vec2 screen(static_cast<float>(size_.x), static_cast<float>(size_.y));
  // The inspector window takes the pointer while it is open.
  if (!inspector_) {
    // UI first; a press that hits no widget in the lower screen starts the joystick.
    if (in.pointerDown && !ui.PointerDown(0, p)) input.floating().Press(0, p, screen);
    if (in.pointerHeld) {
      ui.PointerMove(0, p);
      input.floating().Drag(0, p);
    }
    if (in.pointerUp) {
      ui.PointerUp(0, p);
      input.floating().Release(0);
    }
  }
  draw_.renderer().SetPointer(in.pointer.x, in.pointer.y, in.pointerHeld);
  input.buttons() = {in.pointerHeld, in.secondaryHeld, in.spaceHeld};
  // The pad and the keys work the screens' buttons through the UI's focus.
  if (in.back) ui.Back();
  if (in.padButton) ui.ShowFocus();
  int steps = in.navigate;
  if (engine_.Module<engine::GamePause>().Paused()) {
    // Nobody walks while the game stands still: the keys and the stick move the focus, one
    // step each time the stick is pushed past half way.
    steps += in.keyNavigate;
    const int stick = in.pad.y > 0.5f ? -1 : in.pad.y < -0.5f ? 1 : 0;
    if (stick != 0 && stick != stickStep_) steps += stick;
    stickStep_ = stick;
  } else {
    stickStep_ = 0;
  }
  if (steps != 0) ui.MoveFocus(steps);
  if (in.submit) ui.Submit();
  if (manual_) {
    const bool dragging = input.floating().IsPressed();
    const glm::vec2 dir = dragging ? input.floating().Value() : engine::Joystick::Clamp(in.keys + in.pad);
    manual_->Set(dir, dragging || dir != glm::vec2(0.0f));
  }
}

bool DesktopSession::Step(const WindowInput& in, float dt, bool draw) {
  if (in.quit) return false;
  if (in.toggleFullscreen) window_.ToggleFullscreen();
  if (in.toggleInspector) inspector_ = !inspector_;
  const glm::ivec2 now = window_.DrawableSize();
  if (in.resized || now != size_) {
    size_ = now;
    engine_.Module<engine::Screen>().SetSize(std::max(size_.x, 1), std::max(size_.y, 1));
  }
  // Losing focus stops game time; real-time waits and the UI keep going.
  auto& pause = engine_.Module<engine::GamePause>();
  if (in.focusLost && !paused_) {
    paused_ = true;
    pause.Hold(kFocusPause);
    engine_.Module<engine::InputModule>().floating().Cancel();
  }
  if (in.focusGained && paused_) {
    paused_ = false;
    pause.Release(kFocusPause);
  }
  RouteInput(in);
  draw_.SetTarget(size_.x, size_.y, {paused_, inspector_, dt});
  draw_.SetDrawing(draw);
  engine_.Frame(dt);
  if (engine_.QuitRequested()) return false;
  if (in.screenshot) {
    // A key pressed in play: a screenshot that fails is reported, and the game goes on.
    const auto file = ScreenshotName(dataDir_);
    try {
      render::WritePng(Capture(), file);
      engine::log::Info("screenshot written to {}", file.string());
    } catch (const engine::OutputFileError& error) {
      engine::log::Error("no screenshot: {}", error.what());
    }
  }
  return true;
}

}  // namespace patrol
