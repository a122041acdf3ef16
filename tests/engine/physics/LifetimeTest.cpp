/*
 * Switches off or destroys objects and colliders while they overlap, from outside a step and from
 * within contact callbacks, and checks that no exit is sent for them and that nothing dead or
 * inactive is called. A contact lost this way is forgotten, so switching back on begins with a new
 * enter. Several tests build their own engine for each variant, so that nothing carries over
 * between variants.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::BoxCollider;
using engine::SphereCollider;

using Lifetime = PhysicsTest;

// The zone comes first because it is created before the walker. Switching the zone off and on does
// not change that order.
const std::vector<Heard> kBothEnter{{"Zone", "TriggerEnter", "Walker"}, {"Walker", "TriggerEnter", "Zone"}};

// One way of switching part of the scene; apply is called with on = false and later with on =
// true.
struct Toggle {
  const char* name;
  std::function<void(BoxCollider& zone, SphereCollider& walker, bool on)> apply;
};

// Each way of switching goes through the same three rounds: first contact, a long pause, and a
// pause too short for any step to see.
TEST_F(Lifetime, SwitchingOffWhileOverlappingIsSilentAndSwitchingOnBringsAFreshEnter) {
  const Toggle toggles[] = {
      {"walker object", [](BoxCollider&, SphereCollider& w, bool on) { w.gameObject().SetActive(on); }},
      {"zone object", [](BoxCollider& z, SphereCollider&, bool on) { z.gameObject().SetActive(on); }},
      {"walker collider", [](BoxCollider&, SphereCollider& w, bool on) { w.SetEnabled(on); }},
      {"zone collider", [](BoxCollider& z, SphereCollider&, bool on) { z.SetEnabled(on); }},
      {"walker's parent",
       [](BoxCollider&, SphereCollider& w, bool on) { w.transform().parent()->gameObject().SetActive(on); }},
  };
  for (const Toggle& t : toggles) {
    SCOPED_TRACE(t.name);
    engine::Engine e;
    std::vector<Heard> heard;
    engine::GameObject& group = e.scene().CreateGameObject("Group");
    engine::GameObject& zoneGo = e.scene().CreateGameObject("Zone");
    auto& zone = zoneGo.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.size = {2, 2, 2};
    zoneGo.AddComponent<Listener>().log = &heard;
    // Placed under the group so that the last toggle has a parent to switch.
    engine::GameObject& walkerGo = e.scene().CreateGameObject("Walker", &group.transform());
    walkerGo.AddComponent<engine::Rigidbody>();
    auto& walker = walkerGo.AddComponent<SphereCollider>();
    walkerGo.AddComponent<Listener>().log = &heard;
    e.RunFrames(2, 1.0f / 60.0f);
    EXPECT_EQ(heard, kBothEnter);
    heard.clear();

    t.apply(zone, walker, false);
    // Runs a few frames, so that an exit sent late would be caught as well.
    e.RunFrames(4, 1.0f / 60.0f);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(e.Module<engine::PhysicsWorld>().ContactCount(), 0u);
    t.apply(zone, walker, true);
    e.RunFrames(2, 1.0f / 60.0f);
    EXPECT_EQ(heard, kBothEnter);
    heard.clear();

    // Off and on again between two steps is a new contact all the same.
    t.apply(zone, walker, false);
    // The next step finds the same two shapes overlapping as before. Comparing only the
    // overlapping pairs would show no change, so the switch itself has to end the old contact.
    t.apply(zone, walker, true);
    e.RunFrames(2, 1.0f / 60.0f);
    EXPECT_EQ(heard, kBothEnter);
  }
}

// Covers deferred and immediate destruction, each for the whole object and for the collider alone.
// In the last two the walker's listener lives on and must still hear no exit.
TEST_F(Lifetime, DestroyingWhileOverlappingIsSilentOnBothSides) {
  const std::pair<const char*, std::function<void(engine::Engine&, SphereCollider&)>> ways[] = {
      {"object at the end of the frame",
       [](engine::Engine& e, SphereCollider& w) { e.Destroy(w.gameObject()); }},
      {"object now", [](engine::Engine& e, SphereCollider& w) { e.DestroyImmediate(w.gameObject()); }},
      {"collider only", [](engine::Engine& e, SphereCollider& w) { e.Destroy(w); }},
      {"collider only, now", [](engine::Engine& e, SphereCollider& w) { e.DestroyImmediate(w); }},
  };
  for (const auto& [name, destroy] : ways) {
    SCOPED_TRACE(name);
    engine::Engine e;
    std::vector<Heard> heard;
    engine::GameObject& zoneGo = e.scene().CreateGameObject("Zone");
    zoneGo.AddComponent<BoxCollider>().isTrigger = true;
    zoneGo.AddComponent<Listener>().log = &heard;
    engine::GameObject& walkerGo = e.scene().CreateGameObject("Walker");
    walkerGo.AddComponent<engine::Rigidbody>();
    auto& walker = walkerGo.AddComponent<SphereCollider>();
    walkerGo.AddComponent<Listener>().log = &heard;
    e.RunFrames(2, 1.0f / 60.0f);
    heard.clear();

    // The walker reference may dangle from here on, so the checks below use only the log and the
    // engine.
    destroy(e, walker);
    e.RunFrames(4, 1.0f / 60.0f);
    EXPECT_TRUE(heard.empty());
    // The zone's collider is the one left.
    EXPECT_EQ(e.Module<engine::PhysicsWorld>().ColliderCount(), 1u);
    EXPECT_EQ(e.Module<engine::PhysicsWorld>().ContactCount(), 0u);
  }
}

TEST_F(Lifetime, ACallbackMayDestroyTheOtherObject) {
  for (bool now : {false, true}) {
    SCOPED_TRACE(now ? "destroyed now" : "destroyed at the end of the frame");
    engine::Engine e;
    std::vector<Heard> heard;
    engine::GameObject& zoneGo = e.scene().CreateGameObject("Zone");
    zoneGo.AddComponent<BoxCollider>().isTrigger = true;
    auto& zoneListener = zoneGo.AddComponent<Listener>();
    zoneListener.log = &heard;
    // Runs while the contact is being delivered, so the physics code must cope with the other
    // object vanishing before its own turn to hear.
    zoneListener.react = [&e, now](const std::string& hook, engine::Component& other) {
      if (hook != "TriggerEnter") return;
      if (now)
        e.DestroyImmediate(other.gameObject());
      else
        e.Destroy(other.gameObject());
    };
    engine::GameObject& walkerGo = e.scene().CreateGameObject("Walker");
    walkerGo.AddComponent<engine::Rigidbody>();
    walkerGo.AddComponent<SphereCollider>();
    walkerGo.AddComponent<Listener>().log = &heard;
    // Can be asked whether the object still exists after its destruction, which the plain
    // reference cannot.
    const engine::Handle<engine::GameObject> walker(&walkerGo);
    e.RunFrames(4, 1.0f / 60.0f);
    // The zone heard first and destroyed the walker, who then hears nothing.
    EXPECT_EQ(heard, (std::vector<Heard>{{"Zone", "TriggerEnter", "Walker"}}));
    EXPECT_FALSE(walker);
    EXPECT_EQ(e.Module<engine::PhysicsWorld>().ContactCount(), 0u);
  }
}

// Both walkers lie in the zone from the first step, one apart with radii of 0.1, so they do not
// touch each other. First was created earlier and its contact is delivered first; its callback
// destroys Second while Second's contact is still waiting.
TEST_F(Lifetime, AContactWhoseColliderDiedEarlierInTheStepIsNotDelivered) {
  Zone("Zone", {0, 0, 0}, {4, 4, 4});
  SphereCollider& first = Walker("First", {0, 0, 0}, 0.1f);
  SphereCollider& second = Walker("Second", {1, 0, 0}, 0.1f);
  engine::GameObject* zone = engine.scene().Find("Zone");
  ASSERT_NE(zone, nullptr);
  Listener* zoneListener = zone->GetComponent<Listener>();
  ASSERT_NE(zoneListener, nullptr);
  zoneListener->react = [&](const std::string& hook, engine::Component& other) {
    if (hook == "TriggerEnter" && &other == &first) engine.DestroyImmediate(second.gameObject());
  };
  // More steps than the delivery needs, to show that the dropped contact does not turn up later.
  Step(4);
  EXPECT_EQ(log, (std::vector<Heard>{{"Zone", "TriggerEnter", "First"}, {"First", "TriggerEnter", "Zone"}}));
}

// Switching the zone off in its first listener silences the second listener on the same object as
// well as the walker, so a single entry remains.
TEST_F(Lifetime, ACallbackThatSwitchesOffItsOwnObjectStopsTheRestOfThatContact) {
  BoxCollider& zone = Zone("Zone", {0, 0, 0}, {2, 2, 2});
  Listener* first = zone.GetComponent<Listener>();
  ASSERT_NE(first, nullptr);
  Listen(zone.gameObject());  // a second listener on the zone, after the first
  first->react = [&zone](const std::string& hook, engine::Component&) {
    if (hook == "TriggerEnter") zone.gameObject().SetActive(false);
  };
  Walker("Walker", {0, 0, 0});
  Step(4);
  EXPECT_EQ(log, (std::vector<Heard>{{"Zone", "TriggerEnter", "Walker"}}));
  // Has to be cleared before the zone is switched on, or the new enter would switch it off again.
  // Now both listeners and the walker are heard, three entries in all.
  first->react = nullptr;
  TakeLog();
  zone.gameObject().SetActive(true);
  Step();
  EXPECT_EQ(log, (std::vector<Heard>{{"Zone", "TriggerEnter", "Walker"},
                                     {"Zone", "TriggerEnter", "Walker"},
                                     {"Walker", "TriggerEnter", "Zone"}}));
}

}  // namespace
}  // namespace physics_test
