/*
 * Checks how frames decide which renderers are in view and who hears of it. Drawn pairs a renderer
 * with a Seen listener on the same object; the tests then move, resize or switch things, step the
 * engine and compare isVisible with the callbacks heard. An event marks a change, so a renderer
 * that starts out of view and stays there hears nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CameraFixture.h"
#include "engine/camera/VisibilityListener.h"

namespace camera_test {
namespace {

class Visibility : public CameraTest {
 protected:
  // The listener goes on before the renderer, so it is already there when the renderer arrives.
  engine::Renderer& Drawn(const std::string& name, const glm::vec3& position) {
    engine::GameObject& go = Make(name, position);
    go.AddComponent<Seen>();
    return go.AddComponent<engine::Renderer>();
  }
  static Strings Heard(engine::Renderer& r) {
    const Seen* seen = r.GetComponent<Seen>();
    // The marker entry makes a missing listener fail both the comparisons and the checks for an
    // empty list, where an empty result would pass unnoticed.
    return seen ? seen->heard : Strings{"no listener"};
  }
};

TEST_F(Visibility, AnObjectMovingThroughTheViewHearsOneEventEachWayOnItsOwnComponents) {
  MainCamera();
  engine::Renderer& walker = Drawn("Walker", {100, 0, 10});
  engine::Renderer& bystander = Drawn("Bystander", {-100, 0, 10});
  Step(3);
  EXPECT_FALSE(walker.isVisible());
  EXPECT_TRUE(Heard(walker).empty());

  walker.transform().SetPosition({0, 0, 10});
  // Several frames in one place show that staying in view repeats no event.
  Step(3);
  EXPECT_TRUE(walker.isVisible());
  EXPECT_EQ(Heard(walker), Strings{"visible"});

  walker.transform().SetPosition({0, 0, -10});  // behind the camera
  Step(3);
  EXPECT_FALSE(walker.isVisible());
  EXPECT_EQ(Heard(walker), (Strings{"visible", "invisible"}));
  EXPECT_TRUE(Heard(bystander).empty());
}

TEST_F(Visibility, APartlySeenObjectCountsAsSeen) {
  MainCamera();
  // Centre well outside the right edge, but wide enough to reach into the picture.
  engine::Renderer& wall = Drawn("Wall", {8, 0, 10});
  Step();
  EXPECT_FALSE(wall.isVisible());
  // The view reaches about 3.25 to the right at depth 10. A width of 12 around x 8 spans 2 to 14,
  // so the left part comes into the picture although the centre stays outside.
  wall.size = {12, 1, 1};
  Step();
  EXPECT_TRUE(wall.isVisible());
}

TEST_F(Visibility, AnyEnabledCameraCountsAndWithoutCamerasNothingIsSeen) {
  engine::Renderer& r = Drawn("Thing", {0, 0, 10});
  Step();
  EXPECT_FALSE(r.isVisible());
  engine::Camera& side = Make("Side", {50, 0, 10}).AddComponent<engine::Camera>();
  // This camera is never marked main, so the mark plays no part in visibility.
  side.transform().LookAt({0, 0, 10});
  Step();
  EXPECT_TRUE(r.isVisible());
  side.SetEnabled(false);
  Step();
  EXPECT_FALSE(r.isVisible());
  EXPECT_EQ(Heard(r), (Strings{"visible", "invisible"}));
}

TEST_F(Visibility, SwitchingASeenRendererOffReportsItUnseenOnce) {
  MainCamera();
  engine::Renderer& r = Drawn("Thing", {0, 0, 10});
  Step();
  r.SetEnabled(false);
  // Read without a frame in between: switching off takes effect at once, and the two frames that
  // follow must not report it a second time.
  EXPECT_FALSE(r.isVisible());
  Step(2);
  EXPECT_EQ(Heard(r), (Strings{"visible", "invisible"}));
  EXPECT_TRUE(engine.Module<engine::Renderers>().all().empty());
  r.SetEnabled(true);
  Step();
  EXPECT_EQ(Heard(r), (Strings{"visible", "invisible", "visible"}));
}

TEST_F(Visibility, AListenerMayDestroyAnotherChangingRendererDuringThePass) {
  MainCamera();
  engine::Renderer& first = Drawn("First", {100, 0, 10});
  engine::Renderer& second = Drawn("Second", {100, 0, 10});
  struct Destroyer : engine::Component, engine::VisibilityListener {
    engine::Renderer* victim = nullptr;
    void OnBecameVisible() override { engine().DestroyImmediate(*victim); }
  };
  first.gameObject().AddComponent<Destroyer>().victim = &second;
  first.transform().SetPosition({0, 0, 10});
  second.transform().SetPosition({0, 0, 10});
  // Both renderers enter the view in the same pass, and the first one's listener removes the
  // second while that pass is under way. The reference to the second is dead from here on, so only
  // the first and the count are checked.
  Step(2);
  EXPECT_EQ(Heard(first), Strings{"visible"});
  EXPECT_EQ(engine.Module<engine::Renderers>().all().size(), 1u);
}

TEST_F(Visibility, WorldBoundsFollowTheTransformSizeAndOffset) {
  engine::Renderer& r = Drawn("Box", {10, 0, 0});
  r.size = {2, 4, 6};
  r.offset = {0, 2, 0};
  // Width 2 scaled by 2 spans x 8 to 12, the offset lifts the centre to y 2 so that height 4 spans
  // 0 to 4, and depth 6 spans z -3 to 3.
  r.transform().SetLocalScale({2, 1, 1});
  engine::Bounds b = r.bounds();
  ExpectNear(b.min, {8, 0, -3});
  ExpectNear(b.max, {12, 4, 3});
  r.transform().SetEulerAngles({0, 90, 0});  // x and z trade places
  b = r.bounds();
  ExpectNear(b.size(), {6, 4, 4});
  r.mesh = engine::PrimitiveMesh::Plane;
  // A plane is flat, so its height is 0 even though size.y is still 4.
  EXPECT_FLOAT_EQ(r.bounds().size().y, 0.0f);
}

}  // namespace
}  // namespace camera_test
