/*
 * Exercises 2D contact reporting and 2D queries through the engine's frame loop. Each test places
 * boxes and circles, steps the engine and compares the shared log with the exact hooks expected,
 * receiver by receiver. The boxes carry no body and the circles do, so the circles are what brings
 * about the contacts. Expected logs are ordered: for each pair the object created first hears
 * first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;

class Contacts2D : public PhysicsTest {
 protected:
  BoxCollider2D& Pad(const std::string& name, const glm::vec3& position, glm::vec2 size,
                     bool trigger = true) {
    engine::GameObject& go = Make(name, position);
    auto& box = go.AddComponent<BoxCollider2D>();
    box.size = size;
    box.isTrigger = trigger;
    Listen(go);
    return box;
  }
  CircleCollider2D& Puck(const std::string& name, const glm::vec3& position) {
    engine::GameObject& go = Make(name, position);
    go.AddComponent<engine::Rigidbody2D>();
    auto& c = go.AddComponent<CircleCollider2D>();
    Listen(go);
    return c;
  }
};

TEST_F(Contacts2D, ACircleCrossingABoxEntersAndExitsOnBothSidesWhateverItsDepth) {
  Pad("Pad", {0, 0, 0}, {2, 2});
  CircleCollider2D& puck = Puck("Puck", {-5, 0, 40});  // z plays no part
  // Moves x from -5 to 5 in steps of 0.2 while z falls from 40 to -10. The pad spans x -1 to 1, so
  // the overlap lasts many frames and cannot be skipped by a frame that runs no fixed step.
  for (int i = 0; i <= 50; ++i) {
    puck.transform().SetPosition({-5.0f + 0.2f * static_cast<float>(i), 0, 40.0f - static_cast<float>(i)});
    Step(1);
  }
  EXPECT_EQ(log, (std::vector<Heard>{{"Pad", "TriggerEnter2D", "Puck"},
                                     {"Puck", "TriggerEnter2D", "Pad"},
                                     {"Pad", "TriggerExit2D", "Puck"},
                                     {"Puck", "TriggerExit2D", "Pad"}}));
}

// Unturned, the 6 by 1 box would cover (2, 0). At 45 degrees that point lies 1.41 from the long
// axis, beyond the 0.5 half height plus the 0.1 radius. (1.8, 1.8) lies on the axis, 2.55 from the
// centre and inside the half length of 3.
TEST_F(Contacts2D, ABoxTurnedAboutZIsTestedAsTurned) {
  BoxCollider2D& pad = Pad("Pad", {0, 0, 0}, {6, 1});
  pad.transform().SetEulerAngles({0, 0, 45});
  CircleCollider2D& puck = Puck("Puck", {2, 0, 0});
  puck.radius = 0.1f;
  Step();
  EXPECT_TRUE(log.empty());
  puck.transform().SetPosition({1.8f, 1.8f, 0});
  Step();
  EXPECT_EQ(log, (std::vector<Heard>{{"Pad", "TriggerEnter2D", "Puck"}, {"Puck", "TriggerEnter2D", "Pad"}}));
}

TEST_F(Contacts2D, SolidShapesCollideAndStaticOnesNeverDo) {
  Pad("Wall", {0, 0, 0}, {1, 1}, false);
  Pad("Floor", {0.5f, 0, 0}, {1, 1}, false);  // overlaps the wall; neither moves
  Puck("Puck", {0.9f, 0, 0});
  Step();
  EXPECT_EQ(log, (std::vector<Heard>{{"Wall", "CollisionEnter2D", "Puck"},
                                     {"Puck", "CollisionEnter2D", "Wall"},
                                     {"Floor", "CollisionEnter2D", "Puck"},
                                     {"Puck", "CollisionEnter2D", "Floor"}}));
}

TEST_F(Contacts2D, FlatAndSolidWorldsNeverMeetAndFollowTheSameLifetimeRules) {
  Pad("Pad", {0, 0, 0}, {2, 2});
  CircleCollider2D& puck = Puck("Puck", {0, 0, 0});
  Zone("Zone", {0, 0, 0}, {2, 2, 2});  // a 3D zone in the same place hears nothing
  Step();
  TakeLog();
  // Switching the puck off ends the contact without any exit hook; switching it on again counts as
  // a new contact, so both sides hear an enter.
  puck.gameObject().SetActive(false);
  Step();
  EXPECT_TRUE(log.empty());
  puck.gameObject().SetActive(true);
  Step();
  EXPECT_EQ(log, (std::vector<Heard>{{"Pad", "TriggerEnter2D", "Puck"}, {"Puck", "TriggerEnter2D", "Pad"}}));
  EXPECT_EQ(
      world().OverlapCircle2D({0.3f, 0.3f}, 0.1f),
      (std::vector<engine::Collider2D*>{engine.scene().Find("Pad")->GetComponent<BoxCollider2D>(), &puck}));
  // The 3D count stays at zero although the zone shares its place with the puck: the two
  // dimensions keep separate contacts.
  EXPECT_EQ(world().ContactCount(), 0u);
  EXPECT_EQ(world().ContactCount2D(), 1u);
}

}  // namespace
}  // namespace physics_test
