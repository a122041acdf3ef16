/*
 * Follows the haptics setting from the switch in the settings window to the pulse that is finally
 * asked for. A click changes the picture and the stored choice and tells the listeners at once,
 * but the IsVibrate flag, which decides whether VibrateSystem pulses, follows only after
 * kApplyDelaySeconds. The tests therefore step to one frame before that moment and then onto it,
 * calling Blow each time to see whether the pulse count moves. StartScene has to run before the
 * fixture's pointers are used. The last test takes VibrateSystem on its own, with no game records.
 */
#include <gtest/gtest.h>

#include "engine/services/NullHaptics.h"
#include "engine/services/Services.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "services/RegisterServicesTypes.h"
#include "services/SettingsComponent.h"
#include "services/SettingsUI.h"
#include "services/VibrateSystem.h"
#include "support/GameScene.h"

namespace {

using Snippets::Settings::SettingsComponent;
using Snippets::Settings::SettingsUI;

// A game scene with the vibration system and the settings screen: the settings button on the
// screen's root, the haptics switch inside the window.
class Haptics : public support::GameScene {
 protected:
  Haptics() { RegisterServicesTypes(); }
  // Clears the scene while the members below still exist: the listener added in StartScene
  // captures this and writes to changes, which is gone once this destructor has finished.
  ~Haptics() override { engine.scene().Clear(); }

  // Wires the screen's fields between Begin and End, ahead of the frame in which the screen
  // starts. It can be called again after the scene is cleared and then points every member at the
  // new objects, but changes keeps its old entries.
  void StartScene() {
    Begin();
    vibrate = &MakeSystem<VibrateSystem>("VibrateSystem", MakeGame({Morvane::GameStateID::Result}));
    engine::GameObject& root = engine.scene().CreateGameObject("Settings");
    engine::GameObject& toggle = engine.scene().CreateGameObject("Settings Button", &root.transform());
    settingsButton = &toggle.AddComponent<engine::UIButton>();
    window = &engine.scene().CreateGameObject("Window", &root.transform());
    engine::GameObject& haptic = engine.scene().CreateGameObject("Haptic Button", &window->transform());
    picture = &haptic.AddComponent<engine::UIImage>();
    hapticButton = &haptic.AddComponent<engine::UIButton>();
    auto& settings = root.AddComponent<SettingsComponent>();
    support::SetField(settings, "_windowSettings", static_cast<engine::Object*>(window));
    support::SetField(settings, "_settingsButton", static_cast<engine::Object*>(settingsButton));
    ui = &window->AddComponent<SettingsUI>();
    support::SetField(*ui, "_hapticEnabledSprite", std::string("circle"));
    support::SetField(*ui, "_hapticDisabledSprite", std::string("ring"));
    support::SetField(*ui, "_hapticButton", static_cast<engine::Object*>(hapticButton));
    // Subscribed before the screen starts, so a notification raised by the start itself would show
    // up in changes as well.
    ui->OnHapticStateChanged.Subscribe([this](bool on) { changes.push_back(on); });
    End();
    Frames(1);  // the settings screen starts here
  }

  void Blow() { vibrate->StartVibrate(); }
  // The cast to a reference throws std::bad_cast if another haptics service is installed, so a
  // wrong set-up cannot pass as a count of zero.
  int Pulses() {
    return dynamic_cast<engine::NullHaptics&>(engine.Module<engine::Services>().Haptics()).PulseCount();
  }
  bool Flag() const { return bootstrap().GameData()->IsVibrate; }

  VibrateSystem* vibrate = nullptr;
  SettingsUI* ui = nullptr;
  engine::GameObject* window = nullptr;
  engine::UIImage* picture = nullptr;
  engine::UIButton* hapticButton = nullptr;
  engine::UIButton* settingsButton = nullptr;
  std::vector<bool> changes;
};

class FirstLaunch : public Haptics, public ::testing::WithParamInterface<float> {};

// The parameter is the time scale, set before the scene is built. At 0 scaled time stands still,
// and the flag must still turn on at the same frame as at 1.
TEST_P(FirstLaunch, ReadsHapticsOnAndTurnsTheFlagOnOneSecondOfRealTimeAfterTheScreenStarts) {
  engine.time().timeScale = GetParam();
  StartScene();
  EXPECT_TRUE(ui->HapticState());
  EXPECT_EQ(picture->sprite(), "circle");
  EXPECT_EQ(Pulses(), 0);  // no confirmation pulse: the flag was still off

  // Stops one frame short of the delay, where a blow must still do nothing; the single frame after
  // it crosses the line and the same call gives the first pulse.
  RunFor(SettingsUI::kApplyDelaySeconds - kFrame);
  Blow();
  EXPECT_FALSE(Flag());
  EXPECT_EQ(Pulses(), 0);

  Frames(1);
  Blow();
  EXPECT_TRUE(Flag());
  EXPECT_EQ(Pulses(), 1);
  const auto& haptics = dynamic_cast<engine::NullHaptics&>(engine.Module<engine::Services>().Haptics());
  EXPECT_FLOAT_EQ(haptics.LastSeconds(), VibrateSystem::kSoftImpactSeconds);
}

// Also while the game stands still: the wait runs on real time.
INSTANTIATE_TEST_SUITE_P(Haptics, FirstLaunch, ::testing::Values(1.0f, 0.0f),
                         [](const auto& p) { return std::string(p.param > 0.0f ? "running" : "paused"); });

TEST_F(Haptics, SwitchingOffShowsTheOffPictureAtOnceAndStopsPulsesOneSecondLater) {
  StartScene();
  RunFor(SettingsUI::kApplyDelaySeconds);
  ASSERT_TRUE(Flag());

  hapticButton->onClick.Raise();
  EXPECT_EQ(picture->sprite(), "ring");
  EXPECT_EQ(changes, std::vector<bool>{false});
  // The fallback 7 is a value the switch does not store, so a missing key cannot pass for a stored
  // 0.
  EXPECT_EQ(prefs().GetInt("game.haptic.state", 7), 0);
  RunFor(SettingsUI::kApplyDelaySeconds - kFrame);
  Blow();
  // The old flag still holds one frame before the delay ends, so this blow pulses. The click
  // itself added none, and the blow a frame later leaves the count at 1.
  EXPECT_EQ(Pulses(), 1);

  Frames(1);
  Blow();
  EXPECT_FALSE(Flag());
  EXPECT_EQ(Pulses(), 1);
}

TEST_F(Haptics, SwitchingOnWhileTheFlagIsOffGivesNoConfirmationPulseAndPulsesResumeOneSecondLater) {
  // Has to be stored before StartScene, because the screen takes its first state from it.
  prefs().SetInt("game.haptic.state", 0);
  StartScene();
  EXPECT_EQ(picture->sprite(), "ring");
  RunFor(2.0f);
  EXPECT_FALSE(Flag());

  hapticButton->onClick.Raise();
  EXPECT_EQ(picture->sprite(), "circle");
  EXPECT_EQ(prefs().GetInt("game.haptic.state", 7), 1);
  EXPECT_EQ(Pulses(), 0);
  RunFor(SettingsUI::kApplyDelaySeconds);
  Blow();
  EXPECT_EQ(Pulses(), 1);
}

// In this fixture the window starts out shown, so the first click hides it.
TEST_F(Haptics, TheSettingsButtonShowsAndHidesTheWindow) {
  StartScene();
  settingsButton->onClick.Raise();
  EXPECT_FALSE(window->activeSelf());
  settingsButton->onClick.Raise();
  EXPECT_TRUE(window->activeSelf());
}

// The window holding the switch may be closed right after a switch; the change still lands.
TEST_F(Haptics, HidingTheWindowRightAfterASwitchStillAppliesItOneSecondLater) {
  StartScene();
  RunFor(SettingsUI::kApplyDelaySeconds);
  hapticButton->onClick.Raise();
  settingsButton->onClick.Raise();
  // SettingsUI sits on the window here, so its own object is inactive while the change is still
  // waiting to be applied.
  ASSERT_FALSE(window->activeInHierarchy());

  RunFor(SettingsUI::kApplyDelaySeconds);

  EXPECT_FALSE(Flag());
}

TEST_F(Haptics, ARestartWithinASecondOfASwitchReadsTheStoredChoiceAndSetsItsOwnFlag) {
  StartScene();
  RunFor(SettingsUI::kApplyDelaySeconds);
  hapticButton->onClick.Raise();
  Frames(10);

  // Ten frames are well short of the delay, so the first screen's change is still waiting when its
  // scene goes. The new screen can learn of the switch only from the stored choice.
  engine.scene().Clear();
  StartScene();
  EXPECT_EQ(picture->sprite(), "ring");
  // Runs past the delay, so that a change left over from the first screen would have landed by now
  // as well.
  RunFor(2.0f);
  Blow();
  EXPECT_FALSE(Flag());
  EXPECT_EQ(Pulses(), 0);
}

// Uses a bare engine with no game scene, so there is no record to read the flag from; both calls
// must return quietly without a pulse. The frame runs before Instance is asked, so both systems
// are in place and the second has had its chance to take over.
TEST(VibrateSystem, TheFirstOneStaysTheInstanceAndNoneVibratesWithoutRecords) {
  RegisterServicesTypes();
  engine::Engine engine;
  auto& first = engine.scene().CreateGameObject("A").AddComponent<VibrateSystem>();
  auto& second = engine.scene().CreateGameObject("B").AddComponent<VibrateSystem>();
  engine.Frame(1.0f / 60.0f);

  EXPECT_EQ(VibrateSystem::Instance(engine), &first);
  first.StartVibrate();
  second.StartVibrate();
  EXPECT_EQ(dynamic_cast<engine::NullHaptics&>(engine.Module<engine::Services>().Haptics()).PulseCount(), 0);
}

}  // namespace
