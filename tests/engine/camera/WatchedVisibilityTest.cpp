/*
 * Checks that the visibility pass spends work only on renderers somebody asks about, and that
 * world bounds kept between calls never go stale. A renderer joins the pass through a listener on
 * its object or through a first read of isVisible, and until then it is found only in the full
 * list. A listener that joins later takes the state at that time as its starting point and hears
 * only what changes afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CameraFixture.h"
#include "engine/camera/VisibilityListener.h"

namespace camera_test {
namespace {

class WatchedVisibility : public CameraTest {
 protected:
  engine::Renderers& renderers() { return engine.Module<engine::Renderers>(); }
  bool Watched(const engine::Renderer& r) {
    const auto& w = renderers().watched();
    return std::find(w.begin(), w.end(), &r) != w.end();
  }
};

TEST_F(WatchedVisibility, RenderersNobodyAsksAboutAreLeftOutOfThePassUntilTheirVisibilityIsRead) {
  MainCamera();
  engine::Renderer& building = Make("Building", {0, 0, 10}).AddComponent<engine::Renderer>();
  engine::Renderer& behind = Make("Behind", {0, 0, -10}).AddComponent<engine::Renderer>();
  Step(2);
  // This has to come before any call of isVisible, because the read itself puts a renderer on the
  // watched list.
  EXPECT_TRUE(renderers().watched().empty());
  EXPECT_EQ(renderers().all().size(), 2u);

  EXPECT_TRUE(building.isVisible()) << "decided at the first read";
  EXPECT_FALSE(behind.isVisible());
  EXPECT_TRUE(Watched(building));
  // The two trade places and nothing is read until a frame has passed, so the new answers come
  // from the pass and not from a first read.
  building.transform().SetPosition({0, 0, -10});
  behind.transform().SetPosition({0, 0, 10});
  Step();
  EXPECT_FALSE(building.isVisible()) << "and by every pass from then on";
  EXPECT_TRUE(behind.isVisible());
}

TEST_F(WatchedVisibility, AListenerJoiningLaterHearsOnlyChangesFromThenOn) {
  MainCamera();
  engine::Renderer& inView = Make("InView", {0, 0, 10}).AddComponent<engine::Renderer>();
  engine::Renderer& outOfView = Make("OutOfView", {0, 0, -10}).AddComponent<engine::Renderer>();
  Step(2);
  Seen& a = inView.gameObject().AddComponent<Seen>();
  Seen& b = outOfView.gameObject().AddComponent<Seen>();
  // Joining has to settle the current state silently. If a fresh listener started from unseen, the
  // object in view would report a change that never took place.
  Step(2);
  EXPECT_TRUE(a.heard.empty()) << "it was in view all along";
  EXPECT_TRUE(b.heard.empty());
  inView.transform().SetPosition({0, 0, -10});
  outOfView.transform().SetPosition({0, 0, 10});
  Step();
  EXPECT_EQ(a.heard, Strings{"invisible"});
  EXPECT_EQ(b.heard, Strings{"visible"});
}

TEST_F(WatchedVisibility, ARendererAndItsListenerMadeInOneFrameHearTheFirstDecision) {
  MainCamera();
  Step();
  // With no frame between the making of the two, there is no earlier state to take over. The
  // object counts as unseen and the first decision is reported, whichever of the two components
  // was added first.
  for (bool listenerFirst : {true, false}) {
    SCOPED_TRACE(listenerFirst ? "listener first" : "renderer first");
    engine::GameObject& go = Make("Thing", {0, 0, 10});
    Seen* seen = listenerFirst ? &go.AddComponent<Seen>() : nullptr;
    go.AddComponent<engine::Renderer>();
    if (!seen) seen = &go.AddComponent<Seen>();
    Step();
    EXPECT_EQ(seen->heard, Strings{"visible"});
  }
}

// World bounds are kept between frames; whatever they were worked out from may change.
struct BoundsChange {
  const char* name;
  // Gets the parent as well as the renderer, since some edits touch only an ancestor and leave the
  // renderer itself alone.
  std::function<void(engine::Renderer&, engine::GameObject& parent)> apply;
};

TEST_F(WatchedVisibility, KeptBoundsFollowEveryChangeOfTheRendererAndItsAncestors) {
  const std::vector<BoundsChange> changes = {
      {"nothing", [](engine::Renderer&, engine::GameObject&) {}},
      {"own position",
       [](engine::Renderer& r, engine::GameObject&) {
         r.transform().SetLocalPosition({3, 0, 0});
       }},
      {"parent turns",
       [](engine::Renderer&, engine::GameObject& p) {
         p.transform().SetEulerAngles({0, 45, 0});
       }},
      {"parent scales",
       [](engine::Renderer&, engine::GameObject& p) {
         p.transform().SetLocalScale({1, 2, 3});
       }},
      {"re-parented",
       [](engine::Renderer& r, engine::GameObject&) { r.transform().SetParent(nullptr, false); }},
      {"size",
       [](engine::Renderer& r, engine::GameObject&) {
         r.size = {4, 1, 1};
       }},
      {"offset",
       [](engine::Renderer& r, engine::GameObject&) {
         r.offset = {0, 2, 0};
       }},
      {"mesh", [](engine::Renderer& r, engine::GameObject&) { r.mesh = engine::PrimitiveMesh::Plane; }},
  };
  for (const BoundsChange& change : changes) {
    SCOPED_TRACE(change.name);
    engine::GameObject& parent = Make("Parent", {5, 0, 5});
    engine::GameObject& child = engine.scene().CreateGameObject("Child", &parent.transform());
    child.transform().SetLocalPosition({1, 1, 1});
    engine::Renderer& r = child.AddComponent<engine::Renderer>();
    r.size = {1, 2, 3};
    (void)r.bounds();
    // The bounds were read once just above so that a kept value exists. Without that read the
    // later call would work them out afresh and a stale value could not show.
    change.apply(r, parent);
    // Worked out from the parts, past the kept value. The comparison below is exact, without
    // tolerance, so bounds() has to arrive at the very same floats, also in the case where nothing
    // changed.
    const engine::Bounds want = r.localBounds().Transformed(r.transform().localToWorldMatrix());
    const engine::Bounds got = r.bounds();
    EXPECT_EQ(got.min, want.min);
    EXPECT_EQ(got.max, want.max);
  }
}

}  // namespace
}  // namespace camera_test
