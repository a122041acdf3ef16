// The flight AI on a flat square: when a criminal runs, when it chooses again, where it
// runs to, and how the flight points of an area are laid.
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "CriminalWorld.h"
#include "criminals/IdleEnemyState.h"
#include "criminals/RunAwayFromPolicemanEnemyState.h"
#include "criminals/StunnedEnemyState.h"
#include "engine/core/Random.h"

namespace criminaltest {
namespace {

// The officer begins in a corner, about 35 metres from the origin and far outside the flight
// radius of 5, so a criminal there does not react until a test moves him closer.
class FlightAI : public CriminalWorld {
 protected:
  void SetUp() override {
    LaySquare();
    Start();
    PutOfficer({-25.0f, 0.0f, -25.0f});
  }
  // A criminal at the origin, facing north (+z), with somewhere far to run to.
  EnemyBaseFSM& Standing() {
    EnemyBaseFSM& enemy = Criminal({0.0f, 0.0f, 0.0f});
    // The agent would otherwise turn the criminal along its path, and the cases that depend on its
    // facing would no longer measure the angle they name.
    Must(enemy.Agent(), "agent").updateRotation = false;
    enemy.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // With a single flight point each pick gives the same target, so these tests do not depend on
    // the random numbers.
    data().RegionAIPoints[RegionType::Getto1] = {{0.0f, 0.0f, 25.0f}};
    return enemy;
  }
  glm::vec3 At(const EnemyBaseFSM& enemy) const { return enemy.transform().position(); }
};

struct Approach {
  const char* name;
  float distance;
  bool flees;
};

class IdleCriminal : public FlightAI, public ::testing::WithParamInterface<Approach> {};

TEST_P(IdleCriminal, FleesOnlyWhenTheOfficerIsInsideTheFlightRadius) {
  const Approach& a = GetParam();
  EnemyBaseFSM& enemy = Standing();
  // The distances in the cases are written for a radius of 5. If the configuration changes, this
  // stops the test here instead of letting the cases fail for an unclear reason.
  ASSERT_FLOAT_EQ(config().SafeZoneForEnemy(), 5.0f);
  PutOfficer(At(enemy) + glm::vec3(a.distance, 0.0f, 0.0f));
  Frames(1);
  EXPECT_EQ(IsIn<RunAwayFromPolicemanEnemyState>(enemy), a.flees);
  EXPECT_EQ(IsIn<IdleEnemyState>(enemy), !a.flees);
}

// The limit itself is outside: at 4.99 the criminal runs, at exactly 5.0 it stays idle.
INSTANTIATE_TEST_SUITE_P(Radius, IdleCriminal,
                         ::testing::Values(Approach{"JustInside", 4.99f, true},
                                           Approach{"AtTheRadius", 5.0f, false},
                                           Approach{"FarAway", 12.0f, false}),
                         [](const ::testing::TestParamInfo<Approach>& p) {
                           return std::string(p.param.name);
                         });

struct Replan {
  const char* name;
  glm::vec3 officer;  // from the criminal, which faces +z
  bool choosesAgain;
};

class FleeingCriminal : public FlightAI, public ::testing::WithParamInterface<Replan> {};

TEST_P(FleeingCriminal, ChoosesAgainOnlyWithTheOfficerInsideHalfTheRadiusAndNotBehindIt) {
  const Replan& r = GetParam();
  EnemyBaseFSM& enemy = Standing();
  // Puts the criminal into flight by hand while the officer is still far away, so that the one
  // frame below decides only whether it chooses again.
  enemy.EditState(enemy.RunAwayFromPoliceman());
  // A handle gives null once its object is gone. Choosing again replaces the state object with
  // another of the same type, so the type alone would not show it, but the handle does.
  const engine::Handle<State> first = enemy.CurrentState();
  PutOfficer(At(enemy) + r.officer);
  Frames(1);
  ASSERT_TRUE(IsIn<RunAwayFromPolicemanEnemyState>(enemy));
  EXPECT_EQ(first.Get() == nullptr, r.choosesAgain) << "a fresh flight state replaced the first";
}

// Half of the radius is 2.5, and that value itself no longer counts as inside. Exactly beside
// still counts as in front, since the offset has no part along the facing, while 0.01 backwards is
// behind. The diagonal case is about 2.12 away, so it passes both conditions.
INSTANTIATE_TEST_SUITE_P(HalfRadiusAndFacing, FleeingCriminal,
                         ::testing::Values(Replan{"InFrontInsideHalf", {0.0f, 0.0f, 2.4f}, true},
                                           Replan{"InFrontAtHalf", {0.0f, 0.0f, 2.5f}, false},
                                           Replan{"InFrontBetweenHalfAndFull", {0.0f, 0.0f, 4.0f}, false},
                                           Replan{"Behind", {0.0f, 0.0f, -2.4f}, false},
                                           Replan{"ExactlyBeside", {2.4f, 0.0f, 0.0f}, true},
                                           Replan{"AHairBehindBeside", {2.4f, 0.0f, -0.01f}, false},
                                           Replan{"DiagonallyInFront", {-1.5f, 0.0f, 1.5f}, true}),
                         [](const ::testing::TestParamInfo<Replan>& p) { return std::string(p.param.name); });

TEST_F(FlightAI, NeverSendsTheStunnedTheArrestedOrTheStoppedRunning) {
  EnemyBaseFSM& stunned = Criminal({-6.0f, 0.0f, 0.0f});
  EnemyBaseFSM& arrested = Criminal({0.0f, 0.0f, 0.0f});
  EnemyBaseFSM& stopped = Criminal({6.0f, 0.0f, 0.0f});
  // Gives the region a flight point, so that a lack of targets cannot be the reason why nobody
  // runs. That case has its own test below.
  data().RegionAIPoints[RegionType::Getto1] = {{0.0f, 0.0f, 25.0f}};
  Hp(stunned).Damage(100.0f);
  Hp(arrested).Damage(100.0f);
  // The arrested one is knocked down first, like the stunned one, and only then moved on to the
  // arrested state.
  arrested.EditState(arrested.Arrested());
  // A speed of zero is what marks this criminal as stopped. It keeps full hit points and must stay
  // idle.
  Must(stopped.Agent(), "agent").speed = 0.0f;
  // Places the officer one metre from each of the three in turn, well inside the radius, and
  // checks all of them each time.
  for (const glm::vec3 officer :
       {glm::vec3(-6.0f, 0.0f, 1.0f), glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(6.0f, 0.0f, 1.0f)}) {
    PutOfficer(officer);
    Frames(2);
    EXPECT_TRUE(IsIn<StunnedEnemyState>(stunned));
    EXPECT_FALSE(IsIn<RunAwayFromPolicemanEnemyState>(arrested));
    EXPECT_TRUE(IsIn<IdleEnemyState>(stopped));
  }
}

// The officer is one metre away, yet without points there is no target: GetSafePoint returns an
// empty optional and the criminal keeps its idle state instead of running to a made-up place.
TEST_F(FlightAI, LeavesACriminalAsItIsWhileItsRegionHasNoFlightPoints) {
  EnemyBaseFSM& enemy = Criminal({0.0f, 0.0f, 0.0f});
  data().RegionAIPoints[RegionType::Getto1].clear();
  PutOfficer({1.0f, 0.0f, 0.0f});
  Frames(3);
  EXPECT_TRUE(IsIn<IdleEnemyState>(enemy));
  EXPECT_FALSE(ai->GetSafePoint(enemy).has_value());
}

// Points straight north of a criminal at the origin: each path is one straight leg whose
// nearest sample to an officer standing due south is the criminal's own spot.
std::vector<glm::vec3> NorthPoints() {
  // Eight points from z = 8 to z = 22, two metres apart. All lie away from the officer, so whether
  // a pick passes depends on his distance to the start and not on which point was drawn.
  std::vector<glm::vec3> points;
  for (int i = 0; i < 8; ++i) points.push_back({0.0f, 0.0f, 8.0f + 2.0f * static_cast<float>(i)});
  return points;
}

struct SafeCase {
  const char* name;
  float officerSouth;  // metres south of the criminal
  bool accepted;       // the first pick passes; otherwise the 31st pick comes back untested
};

class SafePoint : public FlightAI, public ::testing::WithParamInterface<SafeCase> {};

TEST_P(SafePoint, PassesWhenEverySampleKeepsNineTenthsOfTheRadiusElseTheThirtyFirstPickIsTaken) {
  const SafeCase& c = GetParam();
  EnemyBaseFSM& enemy = Criminal({0.0f, 0.0f, 0.0f});
  const std::vector<glm::vec3> flight = NorthPoints();
  data().RegionAIPoints[RegionType::Getto1] = flight;
  PutOfficer(At(enemy) - glm::vec3(0.0f, 0.0f, c.officerSouth));
  Frames(1);  // (far enough that it did not run off on its own)
  // What the picks will be: the same random source, replayed.
  const engine::Random before = engine.random();
  // The replay works on a copy, so looking ahead does not use up numbers that the search itself
  // will draw. It is taken after the frame, so draws made during that frame do not shift it.
  engine::Random replay = before;
  std::vector<glm::vec3> picks;
  // The upper end of Range is exclusive, so 0 to 8 gives the indices 0 to 7 of the eight points.
  for (int i = 0; i < 31; ++i) picks.push_back(flight[static_cast<std::size_t>(replay.Range(0, 8))]);
  // If the first and the 31st pick were the same point, a wrong outcome would look right.
  ASSERT_NE(picks[0], picks[30]) << "this seed cannot tell the two outcomes apart";
  const std::optional<glm::vec3> point = ai->GetSafePoint(enemy);
  ASSERT_TRUE(point.has_value());
  EXPECT_EQ(*point, c.accepted ? picks[0] : picks[30]);
  // As many picks drawn as the search makes, and nothing else.
  engine::Random drawn = before;
  // An accepted first pick costs one draw, a search that gives up costs 31. The next raw number
  // then shows whether the search drew more or fewer.
  for (int i = 0; i < (c.accepted ? 1 : 31); ++i) drawn.Range(0, 8);
  EXPECT_EQ(engine.random().Next(), drawn.Next());
}

// 4.5 is nine tenths of 5 and still passes, while 4.49 fails for all thirty tested picks, because
// each path starts at the same spot.
INSTANTIATE_TEST_SUITE_P(NineTenths, SafePoint,
                         ::testing::Values(SafeCase{"ExactlyAtNineTenths", 4.5f, true},
                                           SafeCase{"JustInsideNineTenths", 4.49f, false},
                                           SafeCase{"AlreadyBesideTheOfficer", 1.0f, false}),
                         [](const ::testing::TestParamInfo<SafeCase>& p) {
                           return std::string(p.param.name);
                         });

TEST_F(FlightAI, TakesTheThirtyFirstPickEvenWhenItLiesNextToTheOfficer) {
  EnemyBaseFSM& enemy = Criminal({0.0f, 0.0f, 0.0f});
  // Every point is beside the officer, far south: every path runs into him.
  PutOfficer({0.0f, 0.0f, -20.0f});
  std::vector<glm::vec3> flight;
  // The points run from x = -3.5 to 3.5. The end of a leg is not sampled, so the sample at four
  // fifths must fail: for the outermost point it is at x = 2.8, z = -16.8, about 4.25 from the
  // officer and so under 4.5.
  for (int i = 0; i < 8; ++i) flight.push_back({-3.5f + static_cast<float>(i), 0.0f, -21.0f});
  data().RegionAIPoints[RegionType::Getto1] = flight;
  engine::Random replay = engine.random();
  glm::vec3 pick{0.0f};
  // Keeps only the last of the 31 draws, which is the one returned untested.
  for (int i = 0; i < 31; ++i) pick = flight[static_cast<std::size_t>(replay.Range(0, 8))];
  EXPECT_EQ(ai->GetSafePoint(enemy), pick);
}

// Each leg is divided by five whatever its length: 10 metres give steps of 2, and 5 metres give
// steps of 1. The middle corner appears once, as the start of the second leg, and the final corner
// is left out.
TEST_F(FlightAI, SamplesEveryLegFromItsStartCornerInEvenStepsWithoutTheEnd) {
  const std::vector<glm::vec3> corners{{0, 0, 0}, {10, 0, 0}, {10, 0, 5}};
  ASSERT_EQ(config().CountPointsBetweenCorners(), 5);
  const std::vector<glm::vec3> expected{{0, 0, 0},  {2, 0, 0},  {4, 0, 0},  {6, 0, 0},  {8, 0, 0},
                                        {10, 0, 0}, {10, 0, 1}, {10, 0, 2}, {10, 0, 3}, {10, 0, 4}};
  EXPECT_EQ(ai->GetPointsPath(corners), expected);
  EXPECT_TRUE(ai->GetPointsPath({{3, 0, 3}}).empty()) << "a path of one corner has no samples";
  EXPECT_TRUE(ai->GetPointsPath({}).empty());
}

TEST_F(FlightAI, SafetyIsTheOfficersStraightDistanceAtLeastTheGivenOne) {
  PutOfficer({0.0f, 0.0f, 0.0f});
  Frames(1);
  // Measures from where the officer really is after the frame, so a small shift from the requested
  // place cannot spoil the test at exactly 4.5.
  const glm::vec3 him = officer().transform().position();
  EXPECT_TRUE(ai->CheckEnemySafety(him + glm::vec3(4.5f, 0.0f, 0.0f), 4.5f));
  EXPECT_FALSE(ai->CheckEnemySafety(him + glm::vec3(4.49f, 0.0f, 0.0f), 4.5f));
  // Three along each axis is about 4.24 in a straight line, so it fails, although the two parts
  // added together would be 6.
  EXPECT_FALSE(ai->CheckEnemySafety(him + glm::vec3(3.0f, 0.0f, 3.0f), 4.5f));
}

// The grid of one area: N steps along x (one short of the far edge), N + 1 along z.
TEST(FlightPointGrid, TheDesignersExampleGivesFourByFivePointsFromTheMinimumCorner) {
  // Four steps over a width of 10 are 2.5 each. The depth of 7.5 is first rounded to 8, which
  // gives steps of 2, so the last row at z = 8 lies slightly past the area. That makes 4 x 5 = 20
  // points, all offset from the corner.
  const glm::vec3 corner{3.0f, 0.25f, -7.0f};
  const std::vector<glm::vec3> grid = PointsAISystem::GridPoints(corner, {10.0f, 1.0f, 7.5f}, 4);
  std::vector<glm::vec3> expected;
  // The order is part of the result: x is the outer loop and z the inner one.
  for (float x : {0.0f, 2.5f, 5.0f, 7.5f})
    for (float z : {0.0f, 2.0f, 4.0f, 6.0f, 8.0f}) expected.push_back(corner + glm::vec3(x, 0.0f, z));
  EXPECT_EQ(grid, expected);
}

TEST(FlightPointGrid, SizesRoundHalvesToTheEvenNeighbour) {
  // With one step the grid has one column and two rows, so the second point's z is the rounded
  // size itself. Any other number of points gives -1, which matches none of the expected values.
  const auto steps = [](float size) {
    const std::vector<glm::vec3> grid = PointsAISystem::GridPoints({0, 0, 0}, {size, 1.0f, size}, 1);
    return grid.size() == 2 ? grid[1].z : -1.0f;
  };
  // A half goes to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up
  // would give 3 for the first.
  EXPECT_EQ(steps(2.5f), 2.0f);
  EXPECT_EQ(steps(3.5f), 4.0f);
  EXPECT_EQ(steps(2.4f), 2.0f);
  EXPECT_EQ(steps(2.6f), 3.0f);
  // Zero steps give an empty grid.
  EXPECT_TRUE(PointsAISystem::GridPoints({0, 0, 0}, {10, 1, 10}, 0).empty());
}

}  // namespace
}  // namespace criminaltest
