/*
 * Checks that owning base-class pointers come back from a record as the right subclasses, with
 * null kept and sharing preserved. Both tests fill a Garage, pass it through ToBytes and
 * FromBytes, and inspect the copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestUpgrades.h"
#include "engine/serialize/Archive.h"

namespace {

using engine::serialize::FromBytes;
using engine::serialize::ToBytes;
using test_upgrades::CapacityUpgrade;
using test_upgrades::SpeedUpgrade;
using test_upgrades::Upgrade;

struct Garage {
  std::vector<std::shared_ptr<Upgrade>> owned;
  std::shared_ptr<Upgrade> favourite;
  std::vector<std::unique_ptr<Upgrade>> queued;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(owned, favourite, queued);
  }
};

TEST(PolymorphicRecord, RestoresEachSubclassThroughABasePointer) {
  Garage garage;
  garage.owned = {std::make_shared<SpeedUpgrade>(1, 0.25f), std::make_shared<CapacityUpgrade>(3, "car")};
  garage.queued.push_back(std::make_unique<CapacityUpgrade>(8, "truck"));
  garage.queued.push_back(std::make_unique<SpeedUpgrade>(5, 1.5f));

  const Garage loaded = FromBytes<Garage>(ToBytes(garage));
  ASSERT_EQ(loaded.owned.size(), 2u);
  EXPECT_NE(dynamic_cast<SpeedUpgrade*>(loaded.owned[0].get()), nullptr);
  EXPECT_EQ(loaded.owned[0]->Describe(), "speed 1 +0.25");
  EXPECT_EQ(loaded.owned[1]->Describe(), "capacity 3 (car)");
  // favourite was not set above, so this covers a null pointer.
  EXPECT_EQ(loaded.favourite, nullptr);
  ASSERT_EQ(loaded.queued.size(), 2u);
  EXPECT_NE(dynamic_cast<CapacityUpgrade*>(loaded.queued[0].get()), nullptr);
  EXPECT_EQ(loaded.queued[0]->Describe(), "capacity 8 (truck)");
  EXPECT_EQ(loaded.queued[1]->Describe(), "speed 5 +1.5");
}

TEST(PolymorphicRecord, KeepsSharedPointersToOneObjectShared) {
  Garage garage;
  garage.owned = {std::make_shared<SpeedUpgrade>(1, 0.25f), std::make_shared<SpeedUpgrade>(2, 0.5f)};
  // Two owners of one object; the record must keep that link instead of storing two separate
  // upgrades.
  garage.favourite = garage.owned[1];

  const Garage loaded = FromBytes<Garage>(ToBytes(garage));
  ASSERT_EQ(loaded.owned.size(), 2u);
  // Compares addresses, not contents, so two equal copies would fail here.
  EXPECT_EQ(loaded.favourite, loaded.owned[1]);
  EXPECT_NE(loaded.owned[0], loaded.owned[1]);
}

}  // namespace
