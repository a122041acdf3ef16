/*
 * Carries input from the current source to the rest of the engine once per frame. OnInput samples
 * the source, sets the shared joystick, copies the floating stick's geometry for drawing, and then
 * passes taps to the UI. Sampling has to come before asking for taps, since a source may base its
 * taps on the time just sampled.
 */
#include "engine/input/InputModule.h"

#include "engine/core/Engine.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

InputModule::InputModule(Engine& engine) : EngineModule(engine) {}
InputModule::~InputModule() = default;

void InputModule::SetSource(std::unique_ptr<InputSource> source) {
  source_ = std::move(source);
}

void InputModule::RecordTo(const std::filesystem::path& path) {
  recorder_ = std::make_unique<TimelineRecorder>(path);
}

void InputModule::StopRecording() {
  if (!recorder_) return;
  // Moved out first, so recording is already off if Close throws.
  const std::unique_ptr<TimelineRecorder> recorder = std::move(recorder_);
  recorder->Close();
}

void InputModule::OnInput() {
  const double now = engine().time().time;
  const JoystickSample sample = source().Sample(now);
  joystick_.Set(sample.direction, sample.pressed);

  JoystickVisual& visual = joystick_.Visual();
  visual.shown = drawVisual_ && floating_.IsPressed();
  visual.origin = floating_.Origin();
  visual.knob = floating_.Knob();
  visual.radius = floating_.RadiusPixels();

  // Records the direction after clamping, which is what the game reads.
  if (recorder_) recorder_->Record(now, joystick_.Direction());

  // Sources append to the list, so last frame's taps must go first.
  taps_.clear();
  source().Taps(taps_);
  if (taps_.empty()) return;
  UIEventSystem& ui = engine().Module<UIEventSystem>();
  for (const glm::vec2 at : taps_) {
    if (recorder_) recorder_->RecordTap(now, at);
    ui.PointerDown(TAP_POINTER, at);
    ui.PointerUp(TAP_POINTER, at);
  }
}

void InputModule::OnSceneUnloading() {
  // A finger held across a day's restart would otherwise steer the new officer at once.
  floating_.Cancel();
}

}  // namespace engine
