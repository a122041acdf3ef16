// The desktop client frame by frame, with synthetic window input on the offscreen driver.
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/EngineSetup.h"
#include "app/desktop/DesktopSession.h"
#include "app/desktop/Window.h"
#include "engine/core/GamePause.h"
#include "engine/input/InputModule.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/PreferencesModule.h"
#include "engine/services/Services.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILayoutModule.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameData.h"
#include "player/PlayerDataComponent.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Weighs red, green and blue as the eye does and ignores alpha. The weights add up to 1, so an
// all-white image of 255s gives 255. The divisor is the pixel count, so the image must not be
// empty.
double MeanLuminance(const render::Image& img) {
  double sum = 0;
  for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4)
    sum += 0.299 * img.rgba[i] + 0.587 * img.rgba[i + 1] + 0.114 * img.rgba[i + 2];
  return sum / (static_cast<double>(img.rgba.size()) / 4.0);
}

// Plays the real game content in a 540x960 offscreen window, with a data folder of its own for
// each test. The session is built on the engine and the window, so both must outlive it.
class DesktopSessionTest : public ::testing::Test {
 protected:
  DesktopSessionTest() {
    // Set before the window is made, as SDL picks its video driver when video starts; the 1
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The process id keeps test processes running side by side out of each other's folder.
    // Leftovers are deleted first, so no stored setting reaches the next test.
    dir = std::filesystem::temp_directory_path() / ("patrol-session-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    options.assetsDir = std::filesystem::path(PATROL_SOURCE_DIR) / "assets";
    engine = patrol::CreateEngine(options, *options.assetsDir, dir);
    window = std::make_unique<patrol::Window>(540, 960, false);
    session = std::make_unique<patrol::DesktopSession>(options, *engine, *window, dir);
    engine->LoadSceneNow(0);
    // Half a second of play, so that the officer and the HUD are there before a test looks for
    // them.
    Run(30, {});
  }
  ~DesktopSessionTest() override {
    // Taken down in reverse order of creation, and all before the folder is deleted, so nothing
    // still uses it.
    session.reset();
    window.reset();
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  // Gives the same input to every frame, so one-time events such as a click or a key press are
  // sent with a count of 1. A failed ASSERT here leaves only Run; the calling test goes on.
  void Run(int frames, const patrol::WindowInput& in) {
    for (int i = 0; i < frames; ++i) ASSERT_TRUE(session->Step(in, kDt));
  }
  // Throws because ASSERT macros need a function returning void; GoogleTest reports the exception
  // as a failure of the test.
  glm::vec3 Officer() const {
    Morvane::Bootstrap* boot = Morvane::Bootstrap::Instance(*engine);
    if (!boot) throw std::logic_error("the game scene has no bootstrap");
    const Morvane::GameData* game = boot->GameData();
    const PlayerDataComponent* hub = game ? game->PlayerData.Get() : nullptr;
    if (!hub) throw std::logic_error("no officer was spawned");
    return hub->transform().position();
  }
  const engine::Joystick& Stick() const { return engine->Module<engine::InputModule>().joystick(); }
  // Counts as shown whatever Find returns, so it relies on a closed window not being found by its
  // path.
  bool SettingsShown() const { return engine->scene().Find("UI/Canvas/Settings/Window") != nullptr; }
  // Where a widget's middle is in the window's pixels (y down), for a synthetic click.
  glm::vec2 WindowPixel(const char* path) const {
    const engine::GameObject* go = engine->scene().Find(path);
    if (!go) throw std::logic_error(std::string("no active ") + path);
    const glm::vec3 at = go->transform().position();  // screen-space canvas: pixels, y up
    // Flips y: in a window 960 high, a widget at 900 from the bottom is clicked at 60 from the
    // top.
    return {at.x, static_cast<float>(session->Size().y) - at.y};
  }
  // Press and release come in separate frames at the same pixel, so the release lands on the
  // widget that was pressed.
  void Click(glm::vec2 pixel) {
    patrol::WindowInput down;
    down.pointerDown = down.pointerHeld = true;
    down.pointer = pixel;
    Run(1, down);
    patrol::WindowInput up;
    up.pointerUp = true;
    up.pointer = pixel;
    Run(1, up);
  }
  // The default of -1 tells a choice never stored from 0 (off) and 1 (on).
  int StoredSound() {
    return engine->Module<engine::PreferencesModule>().Store().GetInt("game.sound.state", -1);
  }

  std::filesystem::path dir;
  patrol::Options options;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<patrol::Window> window;
  std::unique_ptr<patrol::DesktopSession> session;
};

// The renderer draws the HUD from the frame's plain draw items, which the UI keeps only
// while a window draws.
TEST_F(DesktopSessionTest, TheHudIsDrawnFromTheFramesDrawItemsKeptOnlyWhileTheWindowDraws) {
  const auto& ui = engine->Module<engine::UILayoutModule>();
  std::vector<std::string> drawn;
  // Each item becomes one line of name, kind, and shape or text: "Icon Image Gear" is the object
  // Icon, drawn as an Image with the shape Gear.
  for (const engine::UIDrawItem& item : ui.drawItems())
    drawn.push_back(
        item.object->GetName() + " " + engine::EnumName(item.kind) +
        (item.kind == engine::UIDrawKind::Image ? " " + engine::EnumName(item.shape) : " " + item.text));
  EXPECT_THAT(drawn, ::testing::IsSupersetOf({"Settings Button Image RoundedRect", "Icon Image Gear"}));

  // The engine outlives the session, so ui stays valid. The next frame is run on the engine itself
  // and must leave the list empty too.
  session.reset();
  EXPECT_TRUE(ui.drawItems().empty());
  engine->Frame(kDt);
  EXPECT_TRUE(ui.drawItems().empty());
}

TEST_F(DesktopSessionTest, LosingFocusStopsGameTimeAndShowsThePauseUntilFocusReturns) {
  const double before = engine->time().time;
  const double brightPlay = MeanLuminance(session->Capture());
  patrol::WindowInput lost;
  lost.focusLost = true;
  Run(1, lost);
  // These frames no longer carry the focusLost flag, so they show that the pause holds by itself.
  // Unpaused, they would add half a second to the clock.
  Run(30, {});
  EXPECT_TRUE(session->Paused());
  EXPECT_EQ(engine->time().timeScale, 0.0f);
  EXPECT_NEAR(engine->time().time, before, 1e-9);
  EXPECT_LT(MeanLuminance(session->Capture()), brightPlay * 0.8);  // the dimmed "Paused" overlay
  patrol::WindowInput back;
  back.focusGained = true;
  Run(1, back);
  Run(10, {});
  EXPECT_FALSE(session->Paused());
  EXPECT_EQ(engine->time().timeScale, 1.0f);
  EXPECT_GT(engine->time().time, before + 0.1);
}

TEST_F(DesktopSessionTest, EscOpensTheSettingsAndPausesTheGameUntilEscOrAClickOutsideClosesThem) {
  patrol::WindowInput esc;
  esc.back = true;
  Run(1, esc);
  ASSERT_TRUE(SettingsShown());
  EXPECT_TRUE(engine->Module<engine::GamePause>().Paused());
  const double paused = engine->time().time;
  Run(30, {});
  EXPECT_EQ(engine->time().time, paused);
  // Two separate pauses: the settings stop the game through GamePause, while the session's own
  // Paused() stands for lost focus.
  EXPECT_FALSE(session->Paused()) << "the window kept its focus";
  Run(1, esc);
  EXPECT_FALSE(SettingsShown());
  Run(10, {});
  EXPECT_GT(engine->time().time, paused + 0.1);

  // Opened with its button, closed by a click on the dim backdrop beside the panel.
  Click(WindowPixel("UI/Canvas/Settings/Settings Button"));
  ASSERT_TRUE(SettingsShown());
  // Close to the left edge at half the window's height, beside the panel.
  Click({20.0f, 480.0f});
  EXPECT_FALSE(SettingsShown());
  EXPECT_FALSE(engine->Module<engine::GamePause>().Paused());
  // A click on the panel itself keeps it open; its Resume button closes it.
  Run(1, esc);
  Click(WindowPixel("UI/Canvas/Settings/Window/Panel/Subtitle"));
  EXPECT_TRUE(SettingsShown());
  Click(WindowPixel("UI/Canvas/Settings/Window/Panel/Resume Button"));
  EXPECT_FALSE(SettingsShown());
}

TEST_F(DesktopSessionTest, TheSettingsSoundSwitchStoresTheChoiceAndQuitEndsTheGame) {
  patrol::WindowInput esc;
  esc.back = true;
  Run(1, esc);
  Click(WindowPixel("UI/Canvas/Settings/Window/Panel/Sound Button"));
  EXPECT_EQ(StoredSound(), 0);
  EXPECT_TRUE(engine->Module<engine::Services>().Audio().Muted());
  Click(WindowPixel("UI/Canvas/Settings/Window/Panel/Sound Button"));
  EXPECT_EQ(StoredSound(), 1);
  EXPECT_FALSE(engine->Module<engine::Services>().Audio().Muted());

  // Not done with Click, because Run asserts that each Step returns true, and the frame with the
  // release must return false here.
  const glm::vec2 quit = WindowPixel("UI/Canvas/Settings/Window/Panel/Quit Button");
  patrol::WindowInput down;
  down.pointerDown = down.pointerHeld = true;
  down.pointer = quit;
  ASSERT_TRUE(session->Step(down, kDt));
  patrol::WindowInput up;
  up.pointerUp = true;
  up.pointer = quit;
  EXPECT_FALSE(session->Step(up, kDt)) << "the game goes on after Quit";
}

// A game controller that exists only in SDL: its buttons reach the game as a real pad's do.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Shifting 1 by the count and taking away 1 sets that many low bits: a count of 3 gives binary
    // 111. The pad thus claims every button, and on the next line every axis, that SDL defines.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1u;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1u;
    desc.name = "patrol test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
    joystick_ = SDL_JoystickOpen(index);
    if (!joystick_) throw std::runtime_error(std::string("cannot open the virtual pad: ") + SDL_GetError());
  }
  ~VirtualPad() {
    // The id is read while the joystick is still open. Detaching needs a device index, and indexes
    // shift as devices come and go, so the pad is looked up again by its id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
  // SDL applies the new state at its next joystick update, so the game sees it only after the
  // window has polled again.
  void Set(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }

 private:
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(DesktopSessionTest, APadPausesWithStartAndPressesTheFocusedButtonDrawnHighlightedWithA) {
  // SDL hands pad events only to a focused window, and an offscreen window is never focused.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  VirtualPad pad;
  // The window polls real events now: the pad's arrival, then its buttons.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(session->Step(window->Poll(), kDt));
  };
  // Holds the button for two frames and leaves it up for two, so both changes are polled and a
  // second press of the same button counts as new.
  auto press = [&](SDL_GameControllerButton button) {
    pad.Set(button, true);
    frames(2);
    pad.Set(button, false);
    frames(2);
  };
  frames(3);
  press(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(SettingsShown());
  EXPECT_TRUE(engine->Module<engine::GamePause>().Paused());

  // The focus is on the first switch, drawn so from the moment the pad opened the screen.
  auto& ui = engine->Module<engine::UIEventSystem>();
  EXPECT_TRUE(ui.FocusShown());
  const auto& items = engine->Module<engine::UILayoutModule>().drawItems();
  EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const engine::UIDrawItem& item) {
    return item.focused && item.object->GetName() == "Sound Button";
  }));
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(StoredSound(), 0);
  // An ASSERT, as the lines below dereference the focused button. Pressing A must leave the focus
  // where it was.
  ASSERT_NE(ui.Focused(), nullptr);
  EXPECT_EQ(ui.Focused()->gameObject().GetName(), "Sound Button");

  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(ui.Focused()->gameObject().GetName(), "Haptic Button");
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(engine->Module<engine::PreferencesModule>().Store().GetInt("game.haptic.state", -1), 0);

  press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(SettingsShown());
  EXPECT_FALSE(engine->Module<engine::GamePause>().Paused());
}

TEST_F(DesktopSessionTest, KeysSteerTheOfficerThroughTheOneJoystick) {
  const glm::vec3 start = Officer();
  patrol::WindowInput east;
  east.keys = {1.0f, 0.0f};
  // One second of steering east, which must carry the officer more than 2 units along x.
  Run(60, east);
  EXPECT_NEAR(Stick().Direction().x, 1.0f, 1e-6f);
  EXPECT_GT(Officer().x, start.x + 2.0f);
  Run(5, {});
  EXPECT_EQ(Stick().Direction(), glm::vec2(0.0f));
}

TEST_F(DesktopSessionTest, ADragInTheLowerScreenIsAFloatingJoystick) {
  patrol::WindowInput press;
  press.pointerDown = press.pointerHeld = true;
  press.pointer = {270.0f, 800.0f};  // window pixels, y down: the lower screen
  Run(1, press);
  patrol::WindowInput drag;
  drag.pointerHeld = true;
  // The pointer moves 100 pixels up, from y 800 to 700. Window y grows downward and the stick's y
  // upward, so the direction must come out close to +1.
  drag.pointer = {270.0f, 700.0f};  // upward on screen = north
  Run(10, drag);
  EXPECT_TRUE(Stick().IsPressed());
  EXPECT_GT(Stick().Direction().y, 0.9f);
  EXPECT_TRUE(engine->Module<engine::InputModule>().joystick().Visual().shown);
  patrol::WindowInput release;
  release.pointerUp = true;
  release.pointer = drag.pointer;
  Run(2, release);
  EXPECT_FALSE(Stick().IsPressed());
}

TEST_F(DesktopSessionTest, TheInspectorDrawsTheLiveRecordsOverTheGame) {
  const render::Image plain = session->Capture();
  patrol::WindowInput f1;
  f1.toggleInspector = true;
  Run(1, f1);
  EXPECT_TRUE(session->InspectorShown());
  const render::Image shown = session->Capture();
  // The records window opens in the top-left corner over the bright plaza.
  auto corner = [](const render::Image& img) {
    double sum = 0;
    for (int y = 40; y < 200; ++y)
      for (int x = 40; x < 300; ++x)
        sum += img.rgba[(static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 4];
    return sum;
  };
  EXPECT_LT(corner(shown), corner(plain) * 0.7);
}

TEST_F(DesktopSessionTest, AnF12ScreenshotThatCannotBeWrittenIsAnErrorNamingTheFileAndPlayGoesOn) {
  std::filesystem::remove_all(dir);  // the data folder, where screenshots go, vanished
  engine::log::Capture capture;
  patrol::WindowInput f12;
  f12.screenshot = true;
  Run(1, f12);
  // Run fails if a Step returns false, so these frames prove that play goes on. They would also
  // bring out an error repeated every frame, which the count of exactly one below rules out.
  Run(5, {});
  const auto errors = capture.Lines(engine::log::Level::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0].text, ::testing::HasSubstr("'" + dir.string() + "/patrol-"));
  EXPECT_THAT(errors[0].text, ::testing::HasSubstr("No such file or directory"));
}

}  // namespace
