// The districts' crime rates in single precision: the share, the step per arrest and its
// clamp at 0, the rise every few working days, and the criminals a day starts without.
#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "criminals/CrimeRateSystem.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/EnemySpawnSystem.h"
#include "criminals/PartLevelComponent.h"
#include "support/DayRecords.h"
#include "support/FieldSetter.h"
#include "support/OfficerWorld.h"

namespace criminaltest {
namespace {

constexpr float kShare = 33.333332f;  // 100 / 3 in single precision

class CrimeRate : public support::OfficerWorld {
 protected:
  // Three districts in the level's order with these spawn points; `prepare` shapes the save
  // before the day starts.
  void Start(std::array<std::int32_t, 3> points = {4, 4, 4},
             std::function<void(Morvane::PlayerData&, Morvane::GameData&)> prepare = {}) {
    LaySmallTown();
    StartScene([&] {
      engine::GameObject& game = MakeGame();
      MakeStateTicker();
      const PartLevelType types[] = {PartLevelType::City, PartLevelType::Park, PartLevelType::Getto};
      for (std::size_t i = 0; i < 3; ++i) {
        auto& district =
            engine.scene().CreateGameObject(engine::EnumName(types[i])).AddComponent<PartLevelComponent>();
        support::SetField(district, "_partLevelType", types[i]);
        district.CountPointsSpawn = points[i];
      }
      MakeSystem<support::DayRecords>("DayRecords", game).prepare = prepare;
      spawner = &MakeSystem<EnemySpawnSystem>("EnemySpawnSystem", game);
      system = &MakeSystem<CrimeRateSystem>("CrimeRateSystem", game);
    });
  }
  Morvane::GameData& data() const { return Must(bootstrap().GameData(), "game data"); }
  Morvane::PlayerData& save() const { return Must(bootstrap().PlayerData(), "save"); }
  PartLevelComponent& District(PartLevelType type) const {
    for (auto& d : data().PartsLevel)
      if (d && d->PartLevelType() == type) return *d.Get();
    throw std::logic_error("no district " + engine::EnumName(type));
  }
  // `count` Getto criminals at large.
  void GettoCriminals(int count) {
    for (int i = 0; i < count; ++i)
      spawner->SpawnEnemy(RegionType::Getto1, {-15.0f + 1.2f * i, 0.0f, -12.0f});
  }
  int GettoAtLarge() const {
    int n = 0;
    for (auto& e : data().EnemysFree)
      if (e && e->PartLevelType() == PartLevelType::Getto) ++n;
    return n;
  }
  // Arrests of Getto criminals, each by a criminal already taken off the list at large.
  void GettoArrests(int count) {
    EnemyBaseFSM& arrested = spawner->SpawnEnemy(RegionType::Getto1, {15.0f, 0.0f, 12.0f});
    spawner->RemoveEnemyFree(arrested);
    data().PlayerInteractsWithEnemy = &arrested;
    for (int i = 0; i < count; ++i) system->CaughtCriminal();
  }

  EnemySpawnSystem* spawner = nullptr;
  CrimeRateSystem* system = nullptr;
};

TEST_F(CrimeRate, ANewSaveStartsEveryDistrictAtItsFullShareAndRemovesNoOne) {
  Start();
  GettoCriminals(4);
  RunFor(0.5f);
  EXPECT_EQ(system->TotalCrimeRateOnePart(), kShare);
  for (PartLevelType type : {PartLevelType::City, PartLevelType::Park, PartLevelType::Getto}) {
    EXPECT_EQ(District(type).StartCrimeRate, kShare);
    EXPECT_EQ(District(type).CurrentCrimeRate, kShare);
    EXPECT_EQ(save().CrimeRatePartsLevel.at(type), kShare);
  }
  EXPECT_FLOAT_EQ(system->TotalCrimeRateLevel(), 100.0f);
  EXPECT_EQ(GettoAtLarge(), 4);
}

TEST_F(CrimeRate, TenArrestsInADistrictOfTenSpawnPointsEndExactlyAtZero) {
  Start({4, 4, 10});
  const float step = kShare / 10.0f;
  EXPECT_EQ(step, 3.3333333f);
  GettoArrests(9);
  const float afterNine = District(PartLevelType::Getto).CurrentCrimeRate;
  EXPECT_LT(afterNine, step);  // so the tenth step would go below 0
  GettoArrests(1);
  EXPECT_EQ(District(PartLevelType::Getto).CurrentCrimeRate, 0.0f);
  EXPECT_EQ(save().CrimeRatePartsLevel.at(PartLevelType::Getto), 0.0f);
  EXPECT_FLOAT_EQ(system->TotalCrimeRateLevel(), 2.0f * kShare);
  // Other districts keep their rate.
  EXPECT_EQ(District(PartLevelType::City).CurrentCrimeRate, kShare);
}

TEST_F(CrimeRate, WithTenSpawnPointsADayStartsWithoutOneCriminalPerLostStep) {
  Start({4, 4, 10});
  for (int lost = 0; lost <= 10; ++lost) {
    SCOPED_TRACE(std::to_string(lost) + " steps lost");
    EXPECT_EQ(CrimeRateSystem::CountCriminalsToRemove(kShare, District(PartLevelType::Getto).CurrentCrimeRate,
                                                      10, 99),
              lost);
    GettoArrests(1);
  }
}

// A district of four spawn points with five criminals at large when the removal comes.
struct Lost {
  int steps;
  int removed;
};
void PrintTo(const Lost& row, std::ostream* os) {
  *os << row.steps << " steps lost";
}

class FourSpawnPoints : public CrimeRate, public ::testing::WithParamInterface<Lost> {};

TEST_P(FourSpawnPoints, LosesTheFirstCriminalsAtLargeAsSinglePrecisionRoundsTheSteps) {
  Start({4, 4, 4});
  GettoCriminals(5);
  std::vector<engine::Handle<EnemyBaseFSM>> before = data().EnemysFree;
  GettoArrests(GetParam().steps);
  RunFor(CrimeRateSystem::DELAY_REMOVE_CRIMINALS + CrimeRateSystem::DELAY_FORGET_REMOVED + 0.05f);
  EXPECT_EQ(GettoAtLarge(), 5 - GetParam().removed);
  // The first ones in the list went, the rest are untouched.
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(before[i].Get() == nullptr, static_cast<int>(i) < GetParam().removed) << "criminal " << i;
}

INSTANTIATE_TEST_SUITE_P(CrimeRate, FourSpawnPoints,
                         ::testing::Values(Lost{0, 0}, Lost{1, 1}, Lost{2, 1}, Lost{3, 2}, Lost{4, 3}),
                         [](const auto& row) { return "Lost" + std::to_string(row.param.steps); });

TEST_F(CrimeRate, TheRemovalStopsAtTheEndOfTheDistrictsCriminals) {
  Start({4, 4, 3});
  GettoCriminals(1);
  GettoArrests(3);  // k = 3, one criminal at large
  RunFor(0.5f);
  EXPECT_EQ(GettoAtLarge(), 0);
  EXPECT_TRUE(data().EnemysFree.empty());
}

// The saved Getto rate and the days, then what the start of the day makes of them.
struct Rise {
  const char* name;
  std::int32_t dayWorking;
  std::int32_t lastRise;
  float saved;
  float after;
  std::int32_t lastAfter;
};
void PrintTo(const Rise& row, std::ostream* os) {
  *os << row.name;
}

class DayRise : public CrimeRate, public ::testing::WithParamInterface<Rise> {};

TEST_P(DayRise, RaisesEveryThirdDayWithinTheShare) {
  const Rise row = GetParam();
  // The schedule is content (the shipped city raises every day); these rows are about a rise
  // every third day.
  support::SetField(BootConfig(), "_updateCrimeRateWorkingDay", 3);
  Start({4, 4, 4}, [row](Morvane::PlayerData& save, Morvane::GameData&) {
    save.DayWorking = row.dayWorking;
    save.LastUpdateCrimeRateByDayWorking = row.lastRise;
    save.CrimeRatePartsLevel[PartLevelType::City] = kShare;
    save.CrimeRatePartsLevel[PartLevelType::Park] = kShare;
    save.CrimeRatePartsLevel[PartLevelType::Getto] = row.saved;
  });
  EXPECT_EQ(District(PartLevelType::Getto).StartCrimeRate, row.after);
  EXPECT_EQ(save().CrimeRatePartsLevel.at(PartLevelType::Getto), row.after);
  EXPECT_EQ(save().LastUpdateCrimeRateByDayWorking, row.lastAfter);
  // A district at its full share is never raised past it.
  EXPECT_EQ(District(PartLevelType::City).StartCrimeRate, kShare);
}

INSTANTIATE_TEST_SUITE_P(CrimeRate, DayRise,
                         ::testing::Values(Rise{"SecondDay", 2, 0, 22.222221f, 22.222221f, 0},
                                           Rise{"ThirdDay", 3, 0, 22.222221f, kShare, 3},
                                           Rise{"ThirdDayAtThirty", 3, 0, 30.0f, 30.0f, 3},
                                           Rise{"FifthDay", 5, 3, 11.111111f, 11.111111f, 3},
                                           Rise{"SixthDay", 6, 3, 11.111111f, 22.222221f, 6}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace criminaltest
