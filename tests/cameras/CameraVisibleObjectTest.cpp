/*
 * Checks that a visibility component reports when its object enters or leaves the render camera's
 * view. The fixture records the reports in a list while the tests move the thug along the camera's
 * axis and run frames, so the list's length shows how often a report was made and its entries show
 * what was said.
 */
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cameras/CameraVisibleObjectComponent.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Renderer.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A render camera at the origin looking north, and a thug with a body that can be seen.
class CameraVisibleObject : public ::testing::Test {
 protected:
  CameraVisibleObject() {
    engine.Module<engine::Screen>().SetSize(1080, 1920);
    engine.scene().CreateGameObject("Camera").AddComponent<engine::Camera>();
    thug.transform().SetPosition({0.0f, 0.0f, -20.0f});  // behind the camera
    thug.AddComponent<engine::Renderer>();
    // Subscribed before any frame has run, so the report made at start is recorded too.
    seen.OnStatusVisibleObject.Subscribe(
        [this](bool visible, engine::GameObject& who) { heard.emplace_back(visible, &who); });
  }
  void Frame() { engine.Frame(kFrame); }

  engine::Engine engine;
  // Declaration order matters from here: the thug is created in the engine above it, and the
  // component is added to the thug, so neither line can move up.
  engine::GameObject& thug = engine.scene().CreateGameObject("Thug");
  CameraVisibleObjectComponent& seen = thug.AddComponent<CameraVisibleObjectComponent>();
  std::vector<std::pair<bool, engine::GameObject*>> heard;
};

TEST_F(CameraVisibleObject, ReportsAtStartThenEachTimeTheViewChanges) {
  Frame();
  ASSERT_EQ(heard.size(), 1u);  // at start: not seen
  EXPECT_FALSE(heard[0].first);
  EXPECT_EQ(heard[0].second, &thug);
  EXPECT_FALSE(seen.IsVisible());

  // Straight ahead of the camera at 10 m. The first of the two frames brings the report and the
  // second must add none, which keeps the count at 2.
  thug.transform().SetPosition({0.0f, 0.0f, 10.0f});
  Frame();
  Frame();
  ASSERT_EQ(heard.size(), 2u);  // once per change, not once per frame
  EXPECT_TRUE(heard[1].first);
  EXPECT_TRUE(seen.IsVisible());

  thug.transform().SetPosition({0.0f, 0.0f, -10.0f});
  Frame();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_FALSE(heard[2].first);
  EXPECT_FALSE(seen.IsVisible());
}

TEST_F(CameraVisibleObject, AFailingListenerDoesNotStopTheReports) {
  // Added after the fixture's recorder, so the recorder is called before the throw. Three frames
  // at z = -20, 10 and -10 must give false, true, false, with the exception never leaving Frame()
  // and IsVisible() still following the view.
  seen.OnStatusVisibleObject.Subscribe([](bool, engine::GameObject&) { throw std::runtime_error("broken"); });
  EXPECT_NO_THROW(Frame());
  thug.transform().SetPosition({0.0f, 0.0f, 10.0f});
  EXPECT_NO_THROW(Frame());
  EXPECT_TRUE(seen.IsVisible());
  thug.transform().SetPosition({0.0f, 0.0f, -10.0f});
  EXPECT_NO_THROW(Frame());
  EXPECT_FALSE(seen.IsVisible());
  ASSERT_EQ(heard.size(), 3u);  // the listener before the broken one heard everything
  EXPECT_FALSE(heard[2].first);
}

}  // namespace
