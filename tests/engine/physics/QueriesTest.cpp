/*
 * Checks the overlap and raycast queries of the physics world against a small fixed scene of one
 * solid sphere, one solid box and one trigger box. The tests compare collider pointers, so both
 * the set and the order of the results matter. Most ask without stepping first, since queries must
 * see the scene as it stands now. The last test steps as well, to show that changing the cell size
 * disturbs neither contacts nor queries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::SphereCollider;

class Queries : public PhysicsTest {
 protected:
  // With their default sizes Near covers x 1.5 to 2.5 and Far x 9.5 to 10.5, while the zone covers
  // z 2 to 4. The distances in the tests follow from these faces, and the creation order gives the
  // expected result order.
  void SetUp() override {
    near_ = &Make("Near", {2, 0, 0}).AddComponent<SphereCollider>();
    far_ = &Make("Far", {10, 0, 0}).AddComponent<BoxCollider>();
    zone_ = &Zone("Zone", {0, 0, 3}, {2, 2, 2});
  }
  SphereCollider* near_ = nullptr;
  BoxCollider* far_ = nullptr;
  BoxCollider* zone_ = nullptr;
};

TEST_F(Queries, OverlapSphereFindsWhatItTouchesInInstanceOrder) {
  // A radius of 2.5 passes Near's surface at 1.5 and the zone's face at 2; a radius of 1 reaches
  // neither. The extra false leaves triggers out.
  EXPECT_EQ(world().OverlapSphere({0, 0, 0}, 2.5f), (std::vector<Collider*>{near_, zone_}));
  EXPECT_EQ(world().OverlapSphere({0, 0, 0}, 2.5f, false), (std::vector<Collider*>{near_}));
  EXPECT_TRUE(world().OverlapSphere({0, 0, 0}, 1.0f).empty());
}

TEST_F(Queries, QueriesSeeTransformsMovedSinceTheLastStep) {
  Step();
  // The box's front face is now at z -0.1, within the 0.2 radius. No step runs between the move
  // and the query.
  far_->transform().SetPosition({0, 0, -0.6f});
  EXPECT_EQ(world().OverlapSphere({0, 0, 0}, 0.2f), (std::vector<Collider*>{far_}));
  near_->gameObject().SetActive(false);
  EXPECT_EQ(world().OverlapSphere({2, 0, 0}, 0.1f), (std::vector<Collider*>{}));
}

TEST_F(Queries, OverlapBoxHonoursItsRotation) {
  // A long thin box along x reaches Near; turned a quarter about y it points at the zone.
  EXPECT_EQ(world().OverlapBox({0, 0, 0}, {2, 0.1f, 0.1f}), (std::vector<Collider*>{near_}));
  // The sizes are half extents: 2.5 reaches past the zone's face at z 2 once turned, and Near at x
  // 2 is then out of the thin box's way.
  EXPECT_EQ(world().OverlapBox({0, 0, 0}, {2.5f, 0.1f, 0.1f}, engine::Transform::FromEuler({0, 90, 0})),
            (std::vector<Collider*>{zone_}));
}

TEST_F(Queries, RaycastReturnsTheFirstColliderWithPointNormalAndDistance) {
  const auto hit = world().Raycast({-5, 0, 0}, {2, 0, 0});  // direction need not be unit length
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near_);
  EXPECT_NEAR(hit->distance, 6.5f, 1e-4f);
  EXPECT_NEAR(hit->point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
  // The nearest surface is 6.5 away, so a limit of 6 finds nothing.
  EXPECT_FALSE(world().Raycast({-5, 0, 0}, {1, 0, 0}, 6.0f));
  const auto past = world().Raycast({5, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(past);
  EXPECT_EQ(past->collider, far_);
  EXPECT_NEAR(past->distance, 4.5f, 1e-4f);
}

TEST_F(Queries, RaycastCanLookThroughTriggers) {
  const auto seen = world().Raycast({0, 0, 10}, {0, 0, -1});
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->collider, zone_);
  EXPECT_FALSE(world().Raycast({0, 0, 10}, {0, 0, -1}, 100.0f, false));
}

TEST_F(Queries, BadQueriesAreRefusedWithAReason) {
  EXPECT_THROW(world().OverlapSphere({0, 0, 0}, -1), std::invalid_argument);
  EXPECT_THROW(world().OverlapSphere({NAN, 0, 0}, 1), std::invalid_argument);
  EXPECT_THROW(world().OverlapBox({0, 0, 0}, {1, -1, 1}), std::invalid_argument);
  EXPECT_THROW(world().Raycast({0, 0, 0}, {0, 0, 0}), std::invalid_argument);
  EXPECT_THROW(world().Raycast({0, 0, 0}, {1, 0, 0}, -2), std::invalid_argument);
  EXPECT_THROW(world().SetCellSize(0), std::invalid_argument);
}

TEST_F(Queries, ChangingTheCellSizeKeepsContactsAndQueries) {
  SphereCollider& walker = Walker("Walker", {0, 0, 3});
  Step();
  TakeLog();
  // The walker already stands in the zone. The change must not report that contact anew, yet must
  // remember it, or the later move away would raise no exit.
  world().SetCellSize(1.0f);
  Step();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world().OverlapSphere({10, 0, 0}, 0.1f), (std::vector<Collider*>{far_}));
  walker.transform().SetPosition({0, 0, 30});
  Step();
  EXPECT_EQ(log, (std::vector<Heard>{{"Zone", "TriggerExit", "Walker"}, {"Walker", "TriggerExit", "Zone"}}));
}

}  // namespace
}  // namespace physics_test
