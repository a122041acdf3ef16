#include "app/desktop/DesktopLoop.h"

#include <cstdio>
#include <string>

#include "app/desktop/DesktopSession.h"
#include "app/desktop/SdlAudio.h"
#include "app/desktop/Window.h"
#include "engine/assets/Resources.h"
#include "engine/core/GamePause.h"
#include "engine/input/InputModule.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"

namespace patrol {
namespace {
constexpr double kFramePeriod = 1.0 / 60.0;
constexpr int kIdleWaitMs = 250;
constexpr int kFramesDrawnAfterEvents = 2;
}  // namespace

DesktopSupport ProbeDesktop() {
  const auto kind = Window::Probe();
  if (!kind) return DesktopSupport::Unavailable;
  return *kind == VideoDriverKind::UnrequestedOffscreen ? DesktopSupport::NoDisplay : DesktopSupport::Ready;
}

int RunDesktop(const Options& options, engine::Engine& engine, const std::filesystem::path& dataDir) {
  Window window(options.windowWidth, options.windowHeight, options.fullscreen);
  auto& services = engine.Module<engine::Services>();
  std::string why;
  if (auto audio = SdlAudio::Open(engine.Module<engine::Resources>().Root(), why))
    services.SetAudio(std::move(audio));
  else
    engine::log::Debug("{}: the game plays silently", why);
  // The device goes before the window shuts SDL down.
  struct SilenceAtExit {
    engine::Services& services;
    ~SilenceAtExit() { services.SetAudio(nullptr); }
  } silence{services};
  DesktopSession session(options, engine, window, dataDir);
  engine.LoadSceneNow(0);

  // A screenshot run steps at the fixed frame time, so its picture is repeatable.
  const bool capture = options.screenshot.has_value();
  const int frames = options.frames >= 0 ? options.frames : (capture ? 60 : -1);
  auto& pause = engine.Module<engine::GamePause>();
  double last = window.Seconds();
  int idleFrames = 0;  // frames in a row paused with nothing happening
  for (int frame = 0; frames < 0 || frame < frames; ++frame) {
    // A paused game that nothing happens to steps a few times a second without drawing (the
    // window keeps its picture), so an idle window costs next to nothing; any input wakes it
    // and draws at once. Two frames are drawn after the last event: what it opened settles.
    if (!capture && idleFrames > kFramesDrawnAfterEvents) window.WaitForEvents(kIdleWaitMs);
    const WindowInput in = window.Poll();
    const double now = window.Seconds();
    const float dt = capture ? options.frameTime : static_cast<float>(now - last);
    last = now;
    idleFrames = in.events || !pause.Paused() ? 0 : idleFrames + 1;
    const bool draw = capture || idleFrames <= kFramesDrawnAfterEvents;
    if (!session.Step(in, dt, draw)) break;
    if (capture && frame == frames - 1) {
      render::WritePng(session.Capture(), *options.screenshot);
      std::printf("screenshot written to %s (%dx%d)\n", options.screenshot->string().c_str(),
                  session.Size().x, session.Size().y);
    }
    if (draw) window.Swap();
    // Where vsync is missing (or ignored) the swap returns at once: sleep out the rest of a
    // 60 Hz frame instead of drawing as fast as the processor allows.
    if (!capture) window.Sleep(kFramePeriod - (window.Seconds() - now));
  }
  if (auto* input = engine.FindModule<engine::InputModule>()) input->StopRecording();
  engine.Quit();
  return 0;
}

}  // namespace patrol
