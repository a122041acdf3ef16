// The officer's level: experience turned into levels against a target that grows once, from
// the first level to the second; every level told once, shown, saved, with the new body's
// burst and a jump for joy.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "city/ExperiencePlayerSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/signals/SignalBus.h"
#include "framework/records/SaveExtension.h"
#include "framework/signals/ExperiencePlayerAddSignal.h"
#include "framework/signals/UpgradeLevelPlayerSignal.h"
#include "player/PlayerDataComponent.h"
#include "player/SkinPlayerSystem.h"
#include "player/SpawnPlayerSystem.h"
#include "support/HudWorld.h"

namespace citytest {
namespace {

class Experience : public support::HudWorld {
 protected:
  // Starts the day on a stored record, counting level-ups and saves from the first hook on.
  void Start(const Morvane::PlayerData& saved) {
    // The record has to be in the preferences before the scene starts, because the tests expect
    // the start itself to turn its experience into levels.
    Morvane::SaveExtension::Save(prefs(), saved, "saveKey");
    LaySmallTown();
    // Attached before the scene starts, so levels gained during the start are counted too. The
    // day-start rows compare this count with the levels gained.
    engine.Module<engine::SignalBus>().Get<UpgradeLevelPlayerSignal>().AddListener(
        engine::Delegate<void()>::FromCallable([this] { ++levelUps; }));
    // Objects are made in this order: the game object first, since the three systems are placed on
    // it, and the HUD last.
    StartScene([this] {
      engine::GameObject& game = MakeGame();
      MakeStateTicker();
      MakeSystem<SpawnPlayerSystem>("SpawnPlayerSystem", game);
      MakeSystem<SkinPlayerSystem>("SkinPlayerSystem", game);
      MakeSystem<ExperiencePlayerSystem>("ExperiencePlayerSystem", game);
      MakeHud();
    });
    // Attached after the scene has started, so saves made inside StartScene are not in the count.
    bootstrap().SaveEvent.Subscribe(engine::Delegate<void()>::FromCallable([this] { ++saves; }));
  }
  // IsFirstOpenGame is set to true here, the value that the money tests also give a save that was
  // played before. The remaining fields keep their defaults.
  static Morvane::PlayerData Record(std::int32_t level, float experience) {
    Morvane::PlayerData saved;
    saved.IsFirstOpenGame = true;
    saved.LevelPlayer = level;
    saved.CurrentExperince = experience;
    return saved;
  }
  // Goes through the signal bus as the game does. The tests read the results directly afterwards,
  // with no frame in between.
  void Add(std::int32_t experience) {
    engine.Module<engine::SignalBus>().Get<ExperiencePlayerAddSignal>().Dispatch(experience);
  }

  // The live record in memory, as a reference: it shows changes made after the call. Stored()
  // reads what was written to the preferences, so comparing both tells a missed save from a wrong
  // calculation.
  Morvane::PlayerData& Save() const { return Must(bootstrap().PlayerData(), "record"); }
  float Target() const { return Must(bootstrap().GameData(), "game data").TargetExperience; }
  // Returned by value, because the loaded record is held by the local `saved` and must be copied
  // before that goes away.
  Morvane::PlayerData Stored() {
    auto saved = Morvane::SaveExtension::Load<Morvane::PlayerData>(prefs(), "saveKey", nullptr);
    return Must(saved.get(), "stored record");
  }
  std::string LevelShown() const { return Must(hud().LevelPlayer(), "level text").text(); }
  const engine::UISlider& Bar() const { return Must(hud().Experience(), "experience bar"); }
  PlayerDataComponent& Officer() const {
    return Must(Must(bootstrap().GameData(), "game data").PlayerData.Get(), "officer");
  }
  Morvane::ParticleComponent& Burst() const {
    return Must(Must(Officer().Skin(), "skin").FXUpdateSkin(), "level-up burst");
  }
  engine::Animator& Animator() const {
    return Must(Must(Officer().PlayerFSM(), "officer's machine").Animator(), "animator");
  }

  // Both counters run on until a test resets them.
  int levelUps = 0;
  int saves = 0;
};

// Each row: the record a day starts on, then what the start makes of it.
struct DayStart {
  const char* name;
  std::int32_t level;
  float experience;
  std::int32_t levelAfter;
  float experienceLeft;
  float target;
};

class ExperienceAtDayStart : public Experience, public ::testing::WithParamInterface<DayStart> {};

// Each level takes away the target in force at that moment. 40 at level 1: 40 - 10 leaves 30 at
// level 2, where the target becomes 15; 30 - 15 leaves 15 at level 3; 15 - 15 leaves 0 at level 4.
// Reaching a target exactly is enough for the level.
TEST_P(ExperienceAtDayStart, TurnsIntoLevelsOneTargetEachAndTheRestCarriesOn) {
  const DayStart& row = GetParam();
  Start(Record(row.level, row.experience));
  EXPECT_EQ(Save().LevelPlayer, row.levelAfter);
  EXPECT_FLOAT_EQ(Save().CurrentExperince, row.experienceLeft);
  EXPECT_FLOAT_EQ(Target(), row.target);
  EXPECT_EQ(levelUps, row.levelAfter - row.level);  // told once per level
  EXPECT_EQ(LevelShown(), std::to_string(row.levelAfter));
  // The bar's range has to follow the target as well, or the same value would fill a different
  // share of it.
  EXPECT_FLOAT_EQ(Bar().maxValue(), row.target);
  EXPECT_FLOAT_EQ(Bar().value(), row.experienceLeft);
  EXPECT_EQ(Stored().LevelPlayer, row.levelAfter);
  EXPECT_FLOAT_EQ(Stored().CurrentExperince, row.experienceLeft);
}

// From level 2 on the target stays at 15, so 100 at level 5 pays for six levels (90), ending at
// level 11 with 10 left.
INSTANTIATE_TEST_SUITE_P(
    Records, ExperienceAtDayStart,
    ::testing::Values(DayStart{"AFreshSave", 1, 0.0f, 1, 0.0f, 10.0f},
                      DayStart{"ShortOfTheFirstTarget", 1, 9.0f, 1, 9.0f, 10.0f},
                      DayStart{"TheFirstTargetExactly", 1, 10.0f, 2, 0.0f, 15.0f},
                      DayStart{"PastTheFirstTarget", 1, 12.0f, 2, 2.0f, 15.0f},
                      DayStart{"TheSecondTargetIsHalfAsMuchAgain", 2, 14.0f, 2, 14.0f, 15.0f},
                      DayStart{"ATargetAtLevelTwo", 2, 15.0f, 3, 0.0f, 15.0f},
                      DayStart{"FortyAtLevelTwoIsTwoLevels", 2, 40.0f, 4, 10.0f, 15.0f},
                      DayStart{"FortyAtLevelOneIsThreeLevels", 1, 40.0f, 4, 0.0f, 15.0f},
                      DayStart{"TheTargetGrowsNoFurtherUpTheRanks", 9, 14.5f, 9, 14.5f, 15.0f},
                      DayStart{"AWeekOfRewardsAtOnce", 5, 100.0f, 11, 10.0f, 15.0f}),
    [](const auto& p) { return std::string(p.param.name); });

// Each row: the growth percentage, then the targets of levels 1, 2 and 3.
struct Growth {
  const char* name;
  float percent;
  float level1, level2, level3;
};

class ExperienceTargets : public Experience, public ::testing::WithParamInterface<Growth> {};

TEST_P(ExperienceTargets, AreTheFirstAtLevelOneAndOneGrowthMoreFromLevelTwoOn) {
  // Set before Start, so that the day already begins with this percentage.
  support::SetField(BootConfig(), "_experiencePercent", GetParam().percent);
  Start(Record(1, 0.0f));
  EXPECT_FLOAT_EQ(Target(), GetParam().level1);
  // Adding exactly one target gains one level and leaves nothing over, so the next addition starts
  // from zero. The cast loses nothing, because the rows' targets are whole numbers.
  Add(static_cast<std::int32_t>(GetParam().level1));
  EXPECT_EQ(Save().LevelPlayer, 2);
  EXPECT_FLOAT_EQ(Target(), GetParam().level2);
  Add(static_cast<std::int32_t>(GetParam().level2));
  EXPECT_EQ(Save().LevelPlayer, 3);
  EXPECT_FLOAT_EQ(Target(), GetParam().level3);
}

INSTANTIATE_TEST_SUITE_P(Percentages, ExperienceTargets,
                         ::testing::Values(Growth{"TheShippedFifty", 50.0f, 10.0f, 15.0f, 15.0f},
                                           Growth{"Twenty", 20.0f, 10.0f, 18.0f, 18.0f},
                                           Growth{"AHundredMeansNoGrowth", 100.0f, 10.0f, 10.0f, 10.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// The steps build on one another: 4 + 4 + 4 is 12, which pays the first target of 10 and leaves 2.
// Then 2 + 41 is 43, which pays two targets of 15 and leaves 13. Adding 0 changes nothing but
// still saves once.
TEST_F(Experience, EveryAdditionIsShownAndSavedAndEveryLevelToldOnce) {
  Start(Record(1, 0.0f));
  struct Step {
    std::int32_t add;
    std::int32_t level;
    float left;
    int levelUps;
  };
  // The skin system saves after each level as well: one save per addition, one more per level.
  const Step steps[] = {
      {4, 1, 4.0f, 0}, {4, 1, 8.0f, 0}, {4, 2, 2.0f, 1}, {0, 2, 2.0f, 0}, {41, 4, 13.0f, 2}};
  for (const Step& step : steps) {
    SCOPED_TRACE("adding " + std::to_string(step.add));
    // Reset before the addition, so the counts belong to this step alone. The last step expects
    // three saves: one for the addition and two for its levels.
    levelUps = 0;
    saves = 0;
    Add(step.add);
    EXPECT_EQ(Save().LevelPlayer, step.level);
    EXPECT_FLOAT_EQ(Save().CurrentExperince, step.left);
    EXPECT_EQ(levelUps, step.levelUps);
    EXPECT_EQ(saves, 1 + step.levelUps);
    EXPECT_EQ(Stored().LevelPlayer, step.level);
    EXPECT_FLOAT_EQ(Stored().CurrentExperince, step.left);
    EXPECT_EQ(LevelShown(), std::to_string(step.level));
    EXPECT_FLOAT_EQ(Bar().value(), step.left);
  }
}

TEST_F(Experience, ALevelThatEarnsANewBodyPlaysTheBurstAndPutsItOn) {
  Morvane::PlayerData saved = Record(3, 0.0f);
  // The body changes when the level reaches this number, which then moves on by three: 4 becomes
  // 7.
  saved.TargetLevelPlayerEditSkin = 4;  // the shipped step of three from level 1
  Start(saved);
  // Burst() goes through the officer and his skin, so it is first read after a frame has run.
  Frames(1);
  EXPECT_FALSE(Burst().IsPlaying());
  // 15 is the whole target at level 3, so this gains exactly one level and reaches 4.
  Add(15);
  EXPECT_EQ(Save().LevelPlayer, 4);
  EXPECT_TRUE(Burst().IsPlaying());
  EXPECT_EQ(Save().CurrentSkinPlayerIndex, 1);
  EXPECT_EQ(Save().TargetLevelPlayerEditSkin, 7);
}

TEST_F(Experience, ALevelShortOfANewBodyKeepsTheBodyWithoutABurst) {
  Morvane::PlayerData saved = Record(2, 0.0f);
  saved.TargetLevelPlayerEditSkin = 4;
  Start(saved);
  Frames(1);
  // Gains one level, to 3, which is still below the 4 that earns a body. The index and the next
  // skin level must therefore stay as they were.
  Add(15);
  EXPECT_EQ(Save().LevelPlayer, 3);
  EXPECT_FALSE(Burst().IsPlaying());
  EXPECT_EQ(Save().CurrentSkinPlayerIndex, 0);
  EXPECT_EQ(Save().TargetLevelPlayerEditSkin, 4);
}

TEST_F(Experience, TheOfficerJumpsForJoyAThirdOfASecondAfterTheLevel) {
  Start(Record(1, 0.0f));
  RunFor(1.0f);  // his machine has started and he stands idle
  Add(10);
  // Stops short of the third of a second. The next 0.1 s brings the time to 0.35 s, just past it,
  // so the two checks enclose the delay.
  RunFor(0.25f);
  EXPECT_FALSE(Animator().IsInState("Happy Jump"));
  RunFor(0.1f);
  // Either answer counts: the trigger may be set while the animator has not yet moved into the
  // state.
  EXPECT_TRUE(Animator().IsInState("Happy Jump") || Animator().IsTriggerSet("Happy Jump"));
}

}  // namespace
}  // namespace citytest
