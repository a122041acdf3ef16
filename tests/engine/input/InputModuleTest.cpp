/*
 * Drives the input module through whole engine frames and checks what its joystick reports
 * afterwards. Values come from the manual source, set by hand, or from a source installed with
 * SetSource, and engine.Frame makes them current for that frame. The record and replay tests run
 * two engines one after the other that share only a file: the first writes it, the second loads it
 * as a timeline, and the results are compared. Both runs need the same step and number of frames,
 * because a timeline is looked up by game time.
 */
#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/input/JoystickSettings.h"
#include "engine/input/TimelineInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"

namespace {

namespace fs = std::filesystem;

constexpr float kDt = 1.0f / 60;

// Reads the joystick the way game code does, in Update.
class StickReader : public engine::Component {
 public:
  // One entry per Update, so the index is the number of the frame in the test.
  std::vector<glm::vec2> seen;
  void Update() override { seen.push_back(engine().Module<engine::InputModule>().joystick().Direction()); }
};

TEST(InputModule, UpdateSeesTheValueSetForItsOwnFrame) {
  engine::Engine engine;
  auto& input = engine.Module<engine::InputModule>();
  auto& reader = engine.scene().CreateGameObject("Reader").AddComponent<StickReader>();
  // Set comes before Frame, and the Update inside that frame must already see the value. A lag of
  // one frame would leave the stick at rest in seen[0].
  input.manual().Set({0.5f, 0.0f});
  engine.Frame(kDt);
  input.manual().Set({0.0f, -2.0f});
  engine.Frame(kDt);
  ASSERT_EQ(reader.seen.size(), 2u);
  EXPECT_EQ(reader.seen[0], glm::vec2(0.5f, 0.0f));
  // The input has length 2, so it is scaled to length 1: (0, -2) / 2 = (0, -1).
  EXPECT_EQ(reader.seen[1], glm::vec2(0.0f, -1.0f));
}

TEST(InputModule, ATimelineSourceDrivesTheJoystickByGameTime) {
  engine::Engine engine;
  auto& input = engine.Module<engine::InputModule>();
  input.SetSource(
      std::make_unique<engine::TimelineInput>(engine::TimelineInput::Parse("0 0 0\n1 1 0\n", "t")));
  // Half a second is halfway between the keys (0, 0) at 0 s and (1, 0) at 1 s, hence 0.5. The
  // tolerance allows for rounding in thirty added steps.
  engine.RunFrames(30, kDt);  // game time 0.5
  EXPECT_NEAR(input.joystick().Horizontal(), 0.5f, 1e-4f);
  EXPECT_TRUE(input.joystick().IsPressed());
  // The timeline would still be deflected at this time, so the released stick shows that null
  // really takes the source away, from the next frame on.
  input.SetSource(nullptr);
  engine.Frame(kDt);
  EXPECT_FALSE(input.joystick().IsPressed());
}

TEST(InputModule, TheFloatingJoystickIsShownOnlyWhileDragged) {
  engine::Engine engine;
  auto& input = engine.Module<engine::InputModule>();
  ASSERT_TRUE(input.floating().Press(0, {200.0f, 300.0f}, {1080.0f, 1920.0f}));
  // The radius is a tenth of the width, 0.1 x 1080 = 108 px. Moving 254 - 200 = 54 px gives 54 /
  // 108 = 0.5.
  input.floating().Drag(0, {254.0f, 300.0f});
  input.manual().Set(input.floating().Value());
  engine.Frame(kDt);
  const engine::JoystickVisual& v = input.joystick().Visual();
  EXPECT_TRUE(v.shown);
  EXPECT_EQ(v.origin, glm::vec2(200.0f, 300.0f));
  EXPECT_NEAR(v.knob.x, 254.0f, 1e-3f);
  EXPECT_NEAR(input.joystick().Horizontal(), 0.5f, 1e-6f);

  // The manual source gets no new value here, so the visual has to vanish because the finger was
  // lifted.
  input.floating().Release(0);
  engine.Frame(kDt);
  EXPECT_FALSE(input.joystick().Visual().shown);
}

TEST(InputModule, ContentSettingsTuneTheFloatingJoystick) {
  engine::Engine engine;
  auto& go = engine.scene().CreateGameObject("Joystick");
  {
    engine::Scene::Batch batch(engine.scene());  // fields are set before Awake, as a loader does
    auto& s = go.AddComponent<engine::JoystickSettings>();
    s.radiusFraction = 0.2f;
    s.activeAreaTop = 0.5f;
    s.knobColor = {1.0f, 0.0f, 0.0f, 1.0f};
  }
  // No frame has run since the batch closed, so the settings must already be in force for a press
  // made right away.
  auto& input = engine.Module<engine::InputModule>();
  // The active area ends at 0.5 x 1920 = 960 px: y = 1000 is refused and y = 900 accepted. The
  // radius becomes 0.2 x 1000 = 200 px.
  EXPECT_FALSE(input.floating().Press(0, {100.0f, 1000.0f}, {1000.0f, 1920.0f}));
  ASSERT_TRUE(input.floating().Press(0, {100.0f, 900.0f}, {1000.0f, 1920.0f}));
  EXPECT_FLOAT_EQ(input.floating().RadiusPixels(), 200.0f);
  EXPECT_EQ(input.joystick().Visual().knobColor, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
}

// The value a player might produce: holds, ramps and sudden changes.
glm::vec2 Script(int frame) {
  if (frame < 20) return {0.0f, 0.0f};
  // The one stretch with a new value every frame. Some are longer than one, such as about (0.91,
  // 0.44) at frame 20, so clamped values get recorded too.
  if (frame < 50) return {std::sin(frame * 0.1f), std::cos(frame * 0.37f)};
  if (frame < 90) return {1.0f, 0.0f};
  // Lasts a single frame and has more digits than a short decimal keeps, so it shows up both lost
  // precision and a jump smeared into its neighbours.
  if (frame < 91) return {-0.3f, 0.123456789f};
  if (frame < 140) return {0.0f, 0.0f};
  return {0.7f, 0.7f};
}

TEST(InputModule, ARecordingReplaysToTheSameJoystickValuesEveryFrame) {
  const fs::path file =
      fs::path(::testing::TempDir()) / ("patrol_record_replay_" + std::to_string(::getpid()) + ".txt");
  constexpr int kFrames = 200;
  std::vector<glm::vec2> recorded;
  {
    engine::Engine engine;
    auto& input = engine.Module<engine::InputModule>();
    // Nothing stops this recording explicitly, so the file must be complete once the engine is
    // destroyed at the end of the block.
    input.RecordTo(file);
    for (int i = 0; i < kFrames; ++i) {
      input.manual().Set(Script(i));
      engine.Frame(kDt);
      recorded.push_back(input.joystick().Direction());
    }
  }
  std::vector<glm::vec2> replayed;
  {
    engine::Engine engine;
    auto& input = engine.Module<engine::InputModule>();
    input.SetSource(std::make_unique<engine::TimelineInput>(engine::TimelineInput::Load(file)));
    for (int i = 0; i < kFrames; ++i) {
      engine.Frame(kDt);
      replayed.push_back(input.joystick().Direction());
    }
  }
  ASSERT_EQ(replayed.size(), recorded.size());
  // Compared without a tolerance: the text in the file must bring back the same float values.
  for (int i = 0; i < kFrames; ++i) ASSERT_EQ(replayed[i], recorded[i]) << "frame " << i;

  // Only changes are written, not every frame.
  std::ifstream in(file);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  // The script has 35 changes: the start, frames 20 to 49, and the jumps at 50, 90, 91 and 140.
  // Two lines for each make 70, while a line per frame would make 200.
  EXPECT_LT(lines, 80);
  fs::remove(file);
}

// Taps the middle of a 1080 x 1920 screen at two frames and holds the stick east between them.
class TappingSource final : public engine::InputSource {
 public:
  // The time is ignored and calls are counted instead, so the source relies on one Sample per
  // frame. The stick is held in frames 11 to 19, just between the two taps.
  engine::JoystickSample Sample(double) override {
    ++frame_;
    return {frame_ > 10 && frame_ < 20 ? glm::vec2(1.0f, 0.0f) : glm::vec2(0.0f), frame_ > 10 && frame_ < 20};
  }
  void Taps(std::vector<glm::vec2>& out) override {
    if (frame_ == 10 || frame_ == 20) out.push_back({540.0f, 960.0f});
  }

 private:
  int frame_ = 0;
};

// A button over the middle of the screen that writes down the frame of each click.
std::vector<std::int64_t>& ButtonOnScreen(engine::Engine& engine, std::vector<std::int64_t>& clicks) {
  engine.Module<engine::Screen>().SetSize(1080, 1920);
  auto& canvas = engine.scene().CreateGameObject("HUD");
  canvas.AddComponent<engine::Canvas>();
  auto& go = engine.scene().CreateGameObject("Button", &canvas.transform());
  auto& rect = go.AddComponent<engine::UIRect>();
  rect.SetSizeDelta({300.0f, 200.0f});
  go.AddComponent<engine::UIImage>();
  // The handler keeps references to the engine and to clicks, so clicks must outlive the engine.
  // The callers declare it outside the engine's block.
  go.AddComponent<engine::UIButton>().onClick.Subscribe(
      [&clicks, &engine] { clicks.push_back(engine.time().frameCount); });
  return clicks;
}

TEST(InputModule, ASourcesTapsPressTheUiWhereTheyLandAndARecordingReplaysThem) {
  const fs::path file = fs::path(::testing::TempDir()) / "patrol_record_taps.txt";
  constexpr int kFrames = 30;
  std::vector<std::int64_t> played;
  {
    engine::Engine engine;
    ButtonOnScreen(engine, played);
    auto& input = engine.Module<engine::InputModule>();
    input.SetSource(std::make_unique<TappingSource>());
    input.RecordTo(file);
    for (int i = 0; i < kFrames; ++i) engine.Frame(kDt);
    input.StopRecording();
  }
  ASSERT_EQ(played.size(), 2u);
  // Only the distance is checked, 20 - 10 frames, so the test does not depend on how soon after a
  // tap the UI reports the click.
  EXPECT_EQ(played[1] - played[0], 10);

  std::vector<std::int64_t> replayed;
  {
    engine::Engine engine;
    ButtonOnScreen(engine, replayed);
    auto& input = engine.Module<engine::InputModule>();
    const engine::TimelineInput timeline = engine::TimelineInput::Load(file);
    EXPECT_EQ(timeline.TapList().size(), 2u);
    input.SetSource(std::make_unique<engine::TimelineInput>(timeline));
    for (int i = 0; i < kFrames; ++i) engine.Frame(kDt);
  }
  // Here the frame numbers themselves must agree, not just their distance.
  EXPECT_EQ(replayed, played);
  fs::remove(file);
}

}  // namespace
