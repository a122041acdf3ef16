#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/InputSource.h"
#include "engine/input/Joystick.h"
#include "engine/input/ManualInput.h"
#include "engine/input/TimelineRecorder.h"

namespace engine {

// Buttons held down this frame, beside the stick: what the desktop client reads from the
// mouse and keyboard. Nothing in the game needs them; steps for trying out tutorial set-ups
// finish on them.
struct HeldButtons {
  bool primaryPointer = false;    // left mouse button or a finger
  bool secondaryPointer = false;  // right mouse button
  bool space = false;             // the space bar
};

// Sets the joystick at the start of every frame, before anything reads it:
//   engine.Module<engine::InputModule>().joystick().Direction()
// The value comes from the current source: the manual input by default (the desktop client
// sets it), a timeline file or the autopilot. Taps the source makes go to the UI event system
// as a press and release where they land, in the same phase. With a recorder attached, every
// change of the stick and every tap is written out as it is applied. The floating joystick
// lives here too so the renderer can draw it; the client feeds it pointer events and copies
// its value into manual().
class InputModule final : public EngineModule {
 public:
  // The pointer id of a source's taps: one no mouse or finger uses, so a press a player holds
  // is left alone.
  static constexpr int TAP_POINTER = -2000;

  explicit InputModule(Engine& engine);
  ~InputModule() override;

  Joystick& joystick() { return joystick_; }
  const Joystick& joystick() const { return joystick_; }
  FloatingJoystick& floating() { return floating_; }
  ManualInput& manual() { return manual_; }
  InputSource& source() { return source_ ? *source_ : manual_; }
  HeldButtons& buttons() { return buttons_; }
  const HeldButtons& buttons() const { return buttons_; }

  // Null goes back to the manual input.
  void SetSource(std::unique_ptr<InputSource> source);
  // Throws OutputFileError when the file cannot be created; from then on, the frame whose
  // line cannot be written throws it.
  void RecordTo(const std::filesystem::path& path);
  // Closes the recording; throws OutputFileError when its end was not written.
  void StopRecording();
  bool IsRecording() const { return recorder_ != nullptr; }

  void OnInput() override;
  void OnSceneUnloading() override;

 private:
  Joystick joystick_;
  FloatingJoystick floating_;
  ManualInput manual_;
  std::unique_ptr<InputSource> source_;
  std::unique_ptr<TimelineRecorder> recorder_;
  std::vector<glm::vec2> taps_;
  HeldButtons buttons_;
  bool drawVisual_ = true;

  friend class JoystickSettings;
};

}  // namespace engine
