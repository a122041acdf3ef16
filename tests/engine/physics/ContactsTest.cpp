/*
 * Moves, turns and reshapes colliders between physics steps and checks which contact hooks their
 * objects hear. Most tests place objects through the fixture, call Step, and compare the shared
 * log with an exact list, so order and repetition count as much as content. A contact needs a body
 * on at least one side, and its kind is trigger if either collider is a trigger, else collision.
 * TakeLog empties the log where only later events matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::SphereCollider;

using Contacts = PhysicsTest;

// The walker goes from x = -5 to 5 in 101 steps. The many steps spent inside the box must add
// nothing to the log.
TEST_F(Contacts, ASphereCrossingABoxEntersOnceAndExitsOnceOnBothSides) {
  BoxCollider& zone = Zone("Zone", {0, 0, 0}, {2, 2, 2});
  SphereCollider& walker = Walker("Walker", {-5, 0, 0});
  for (int i = 0; i <= 100; ++i) {
    walker.transform().SetPosition({-5.0f + 0.1f * static_cast<float>(i), 0, 0});
    Step(1);
  }
  const std::vector<Heard> expected{{"Zone", "TriggerEnter", "Walker"},
                                    {"Walker", "TriggerEnter", "Zone"},
                                    {"Zone", "TriggerExit", "Walker"},
                                    {"Walker", "TriggerExit", "Zone"}};
  EXPECT_EQ(log, expected);
  const auto& zoneHeard = zone.GetComponent<Listener>()->others;
  const auto& walkerHeard = walker.GetComponent<Listener>()->others;
  // The same collider is handed over on enter and on exit, which the names in the log alone would
  // not prove.
  EXPECT_EQ(zoneHeard, (std::vector<const engine::Component*>{&walker, &walker}));
  EXPECT_EQ(walkerHeard, (std::vector<const engine::Component*>{&zone, &zone}));
}

TEST_F(Contacts, ARotatedBoxIsTestedAsTurnedNotAsItsBoundingBox) {
  BoxCollider& zone = Zone("Zone", {0, 0, 0}, {6, 1, 1});
  // Turned by 45 degrees, the box has bounds reaching (3 + 0.5) * 0.707 = 2.47 along x, so x = 2
  // is within them. Seen from the box, that point is 1.41 off its long axis, far beyond the half
  // width of 0.5 plus the walker's 0.1.
  zone.transform().SetEulerAngles({0, 45, 0});
  SphereCollider& walker = Walker("Walker", {2.0f, 0, 0}, 0.1f);
  // (2, 0, 0) lies inside the turned box's bounds but outside the box itself.
  Step();
  EXPECT_TRUE(log.empty());
  // A point given in the box's own frame, 2.5 along a half length of 3, and so inside it whichever
  // way it is turned.
  walker.transform().SetPosition(zone.transform().TransformPoint({2.5f, 0, 0}));
  Step();
  EXPECT_EQ(log,
            (std::vector<Heard>{{"Zone", "TriggerEnter", "Walker"}, {"Walker", "TriggerEnter", "Zone"}}));
}

TEST_F(Contacts, ACapsuleTouchesByItsRoundedShapeAlongItsAxis) {
  struct Case {
    // Index of the axis the capsule lies along: 0 for x, 1 for y, 2 for z.
    int direction;
    glm::vec3 probe;
    bool touches;
  };
  const Case cases[] = {
      {1, {0.0f, 0.9f, 0.6f}, false},  // beside the top cap: inside the bounds, outside the cap
      {1, {0.0f, 0.9f, 0.5f}, true},  {1, {1.1f, 0.0f, 0.0f}, false},  // upright: too far to the side
      {0, {1.1f, 0.0f, 0.0f}, true},                                   // lying along x: reaches it
      {2, {0.0f, 0.0f, -1.1f}, true},
  };
  // The capsule keeps its default size, on which the expected results depend. A probe of radius
  // 0.2 at 1.1 begins at 0.9, so it is touched only when the capsule's long axis points its way.
  for (const Case& c : cases) {
    // A new engine for each case, so the contact count can only come from this one pair.
    engine::Engine e;
    engine::GameObject& body = e.scene().CreateGameObject("Officer");
    body.AddComponent<engine::Rigidbody>();
    auto& capsule = body.AddComponent<CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.direction = c.direction;
    engine::GameObject& probe = e.scene().CreateGameObject("Probe");
    probe.transform().SetPosition(c.probe);
    probe.AddComponent<SphereCollider>().radius = 0.2f;
    e.RunFrames(2, 1.0f / 60.0f);
    EXPECT_EQ(e.Module<engine::PhysicsWorld>().ContactCount(), c.touches ? 1u : 0u)
        << "direction " << c.direction << " probe " << c.probe.x << "," << c.probe.y << "," << c.probe.z;
  }
}

// All three shapes overlap from the start, yet without a body there is no contact. Once the rock
// gets one it meets both zones, each by its own kind, while the two zones still ignore each other.
TEST_F(Contacts, StaticCollidersNeverTouchUntilOneGetsABody) {
  Zone("ZoneA", {0, 0, 0}, {4, 4, 4});
  BoxCollider& b = Zone("ZoneB", {1, 0, 0}, {4, 4, 4});
  b.isTrigger = false;
  engine::GameObject& rock = Make("Rock", {0, 1, 0});
  rock.AddComponent<SphereCollider>();
  Listen(rock);
  Step(6);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world().ContactCount(), 0u);

  // Nothing moves here: adding the component alone must make the next step look at the rock's
  // collider again.
  rock.AddComponent<engine::Rigidbody>();
  Step();
  EXPECT_EQ(log, (std::vector<Heard>{{"ZoneA", "TriggerEnter", "Rock"},
                                     {"Rock", "TriggerEnter", "ZoneA"},
                                     {"ZoneB", "CollisionEnter", "Rock"},
                                     {"Rock", "CollisionEnter", "ZoneB"}}));
}

// A contact is heard on the collider's own object and on the object that holds the body. The wall
// is told of the child collider, not of the officer. The kind is trigger because the capsule is
// one, although the wall is solid.
TEST_F(Contacts, ABodyOnAnAncestorHearsTheContactsOfItsChildColliders) {
  engine::GameObject& officer = Make("Officer", {-5, 0, 0});
  officer.AddComponent<engine::Rigidbody>();
  Listen(officer);
  // Positions of children are relative to the officer, so the capsule starts at x = -5, away from
  // the wall.
  engine::GameObject& body = Make("Body", {0, 0, 0}, &officer.transform());
  auto& capsule = body.AddComponent<CapsuleCollider>();
  capsule.isTrigger = true;
  Listen(body);
  // A second collider of the same body overlaps the first: they never touch each other.
  engine::GameObject& hands = Make("Hands", {0.8f, 0, 0}, &officer.transform());
  hands.AddComponent<SphereCollider>();
  engine::GameObject& wall = Make("Wall", {0, 0, 0});
  wall.AddComponent<BoxCollider>().size = {1, 4, 1};
  Listen(wall);
  Step();
  EXPECT_TRUE(log.empty());

  // The wall ends at x = 0.5. The capsule is now centred at 0.6, and the hands at 0.6 + 0.8 = 1.4.
  officer.transform().SetPosition({0.6f, 0, 0});  // the capsule reaches the wall, the hands do not
  Step();
  EXPECT_EQ(log, (std::vector<Heard>{{"Body", "TriggerEnter", "Wall"},
                                     {"Officer", "TriggerEnter", "Wall"},
                                     {"Wall", "TriggerEnter", "Body"}}));
  EXPECT_EQ(capsule.attachedRigidbody(), officer.GetComponent<engine::Rigidbody>());
}

TEST_F(Contacts, TwoSolidCollidersHearCollisionsAndNoTriggers) {
  Zone("Crate", {0, 0, 0}, {1, 1, 1}).isTrigger = false;
  SphereCollider& ball = Walker("Ball", {3, 0, 0});
  Step();
  // The crate's face is at 0.5, near enough for the ball to reach it from 0.9.
  ball.transform().SetPosition({0.9f, 0, 0});
  Step();
  ball.transform().SetPosition({3, 0, 0});
  Step();
  EXPECT_EQ(log, (std::vector<Heard>{{"Crate", "CollisionEnter", "Ball"},
                                     {"Ball", "CollisionEnter", "Crate"},
                                     {"Crate", "CollisionExit", "Ball"},
                                     {"Ball", "CollisionExit", "Crate"}}));
}

// The pair overlaps throughout; only its kind changes. The exit is still sent as the old kind and
// the enter as the new one, both within a single step.
TEST_F(Contacts, TurningATriggerSolidEndsTheTriggerContactAndBeginsACollision) {
  BoxCollider& zone = Zone("Zone", {0, 0, 0}, {2, 2, 2});
  Walker("Walker", {0, 0, 0});
  Step();
  TakeLog();
  zone.isTrigger = false;
  Step();
  EXPECT_EQ(log, (std::vector<Heard>{{"Zone", "TriggerExit", "Walker"},
                                     {"Walker", "TriggerExit", "Zone"},
                                     {"Zone", "CollisionEnter", "Walker"},
                                     {"Walker", "CollisionEnter", "Zone"}}));
}

// Ids follow creation: Early, Left, Right, Late. Within the exits and within the enters, contacts
// are sorted by their lower id and then the higher, and the lower one hears first. That is why
// Early hears before Left, but Left before Late.
TEST_F(Contacts, AStepDeliversAllExitsBeforeAnyEnterInInstanceOrder) {
  SphereCollider& early = Walker("Early", {-3, 0, 0});  // created before the zones: lower ids
  Zone("Left", {-3, 0, 0}, {2, 2, 2});
  Zone("Right", {3, 0, 0}, {2, 2, 2});
  SphereCollider& late = Walker("Late", {-3, 0, 0});
  Step();
  // Drops the enters from the left zone, leaving only what the one shared move causes.
  TakeLog();
  early.transform().SetPosition({3, 0, 0});
  late.transform().SetPosition({3, 0, 0});
  Step();
  EXPECT_EQ(log, (std::vector<Heard>{{"Early", "TriggerExit", "Left"},
                                     {"Left", "TriggerExit", "Early"},
                                     {"Left", "TriggerExit", "Late"},
                                     {"Late", "TriggerExit", "Left"},
                                     {"Early", "TriggerEnter", "Right"},
                                     {"Right", "TriggerEnter", "Early"},
                                     {"Right", "TriggerEnter", "Late"},
                                     {"Late", "TriggerEnter", "Right"}}));
}

// The zone has no body and is moved by its transform alone. If the grid kept its old place, the
// enter at 0.5 would be missed, or the exit at -40 would never come.
TEST_F(Contacts, AZoneThatIsMovedIsFoundWhereItNowIs) {
  BoxCollider& zone = Zone("Zone", {50, 0, 0}, {2, 2, 2});
  Walker("Walker", {0, 0, 0});
  Step();
  EXPECT_TRUE(log.empty());
  zone.transform().SetPosition({0.5f, 0, 0});
  Step();
  zone.transform().SetPosition({-40, 0, 0});
  Step();
  EXPECT_EQ(log, (std::vector<Heard>{{"Zone", "TriggerEnter", "Walker"},
                                     {"Walker", "TriggerEnter", "Zone"},
                                     {"Zone", "TriggerExit", "Walker"},
                                     {"Walker", "TriggerExit", "Zone"}}));
}

TEST_F(Contacts, EachChangeThatBringsAStillZoneToAWalkerIsFoundOnTheNextStep) {
  // Gives the changes below access to everything they may alter. They are captureless lambdas held
  // as plain function pointers, so whatever they need has to come through here.
  struct Parts {
    BoxCollider& zone;
    SphereCollider& ball;
    CapsuleCollider& capsule;    // on the walker too, standing upright
    engine::GameObject& holder;  // the zone's parent
  };
  struct Case {
    const char* change;
    void (*apply)(Parts&);
  };
  // The zone stands still 3 m east of the walker; each change makes them touch.
  const Case cases[] = {
      {"the zone grows", [](Parts& p) { p.zone.size.x = 6; }},
      {"the zone's centre moves", [](Parts& p) { p.zone.center.x = -2.5f; }},
      {"the ball grows", [](Parts& p) { p.ball.radius = 2.6f; }},
      {"the capsule lies down along x", [](Parts& p) { p.capsule.direction = 0; }},
      {"the zone's parent moves",
       [](Parts& p) {
         p.holder.transform().SetPosition(p.holder.transform().position() - glm::vec3(3, 0, 0));
       }},
      {"the zone is scaled",
       [](Parts& p) {
         p.zone.transform().SetLocalScale({6, 1, 1});
       }},
  };
  float z = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    z += 100.0f;  // each case on its own, far from the others
    engine::GameObject& holder = Make("Holder", {0, 0, z});
    BoxCollider& zone = Zone("Zone", {3, 0, 0}, {1, 1, 1});
    // Keeps (3, 0, 0) as the local position, which puts the zone at the walker's z. Keeping the
    // world position would leave it at z = 0, a hundred metres or more away.
    zone.transform().SetParent(&holder.transform(), /*worldPositionStays=*/false);
    SphereCollider& ball = Walker("Walker", {0, 0, z});
    auto& capsule = ball.gameObject().AddComponent<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 6.0f;
    // Several quiet steps first, so the change has to be noticed on colliders that have been at
    // rest for a while.
    Step(6);
    EXPECT_TRUE(TakeLog().empty());
    Parts parts{zone, ball, capsule, holder};
    c.apply(parts);
    Step();
    // Asks only that something was heard, since the ball, the capsule or both may touch, depending
    // on the change.
    EXPECT_FALSE(TakeLog().empty());
  }
}

// The walker crosses diagonally from -90 to 90. The ground reaches 100 each way, so it is entered
// and never left; the park reaches 50 and is entered and left once. Passing from cell to cell
// inside a zone must not repeat an enter.
TEST_F(Contacts, AWalkerCrossingLargeZonesEntersEachOnceAcrossManyCells) {
  Zone("Ground", {0, 0, 0}, {200, 1, 200});  // more cells than the grid bins
  Zone("Park", {0, 0, 0}, {100, 1, 100});    // binned in many cells
  SphereCollider& walker = Walker("Walker", {-90, 0, -90});
  for (int i = 0; i <= 180; ++i) {
    walker.transform().SetPosition({-90.0f + static_cast<float>(i), 0, -90.0f + static_cast<float>(i)});
    Step(2);
  }
  EXPECT_EQ(log, (std::vector<Heard>{{"Ground", "TriggerEnter", "Walker"},
                                     {"Walker", "TriggerEnter", "Ground"},
                                     {"Park", "TriggerEnter", "Walker"},
                                     {"Walker", "TriggerEnter", "Park"},
                                     {"Park", "TriggerExit", "Walker"},
                                     {"Walker", "TriggerExit", "Park"}}));
}

// Reads the world shape directly, without a step. The parent is turned and scaled unevenly, so a
// collider using only its own local transform would fail.
TEST_F(Contacts, AColliderFollowsItsParentsPositionRotationAndScale) {
  engine::GameObject& parent = Make("Parent", {10, 2, -3});
  parent.transform().SetEulerAngles({0, 30, 10});
  parent.transform().SetLocalScale({2, 3, 4});
  engine::GameObject& child = Make("Child", {1, 0, 0}, &parent.transform());
  child.transform().SetLocalEulerAngles({15, 0, 0});
  auto& box = child.AddComponent<BoxCollider>();
  box.center = {0.5f, 0.25f, -1};
  box.size = {1, 2, 3};
  const engine::physics::Shape3D s = box.WorldShape();
  const glm::vec3 expectedCenter = child.transform().TransformPoint(box.center);
  const glm::vec3 scale = child.transform().lossyScale();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(s.center[i], expectedCenter[i], 1e-4f);
    EXPECT_NEAR(s.halfExtents[i], box.size[i] * scale[i] * 0.5f, 1e-4f);
  }
  // Built from the rotation alone, because the scale is already in the half extents. glm stores
  // columns first, so axes[c] is the box's own axis c in world space.
  const glm::mat3 axes = glm::mat3_cast(child.transform().rotation());
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(s.axes[c][r], axes[c][r], 1e-4f);
}

}  // namespace
}  // namespace physics_test
