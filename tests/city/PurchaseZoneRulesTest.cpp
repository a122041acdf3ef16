// A level whose purchase zones break the rules the stored records rely on is refused, and
// the message names the objects.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "criminals/LevelRules.h"

namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;

// Each expected text is matched whole, object paths included, so a reworded message fails here.
// Other problems found in the same level are tolerated, because the matcher asks only that these
// four be among the results.
TEST(PurchaseZoneRules, NameZonesSharingARootNameWithoutARootOrWithoutTheirRegion) {
  patrol::RegisterGameTypes();
  // The four cases are independent: two zones whose root objects are both called "Gate", a zone
  // with no root, a region not linked back to its zone, and a zone with no region.
  const std::vector<std::string> problems = ValidateLevelContent(PATROL_SOURCE_DIR "/tests/city/bad_zones");
  const std::string level = "Prefabs/Levels/Level Main: ";
  EXPECT_THAT(
      problems,
      IsSupersetOf({
          level + "purchase zones \"Level Main/Getto District/Gate\" and \"Level Main/City District/Gate\" "
                  "both have a root object named \"Gate\"; they would share the stored record \"Gate BUY\"",
          level + "purchase zone \"Level Main/City District/Nameless\" has no root object (_rootObject); it "
                  "could never store its record",
          level + "region \"Getto2\" lies in purchase zone \"Level Main/Getto District/Loose\" but its "
                  "_buyComponent is not set, so buying the zone would not open it",
          level +
              "purchase zone \"Level Main/Getto District/Empty Lot\" has no region (RegionLevelComponent) "
              "on it or below it",
      }))
      << ::testing::PrintToString(problems);
}

// Only messages containing "purchase zone" fail this test, a phrase found in all four messages
// above. Problems of another kind pass, and so does an empty list.
TEST(PurchaseZoneRules, HoldOnTheShippedLevel) {
  patrol::RegisterGameTypes();
  for (const std::string& problem : ValidateLevelContent(PATROL_SOURCE_DIR "/assets"))
    EXPECT_THAT(problem, ::testing::Not(::testing::HasSubstr("purchase zone")));
}

}  // namespace
