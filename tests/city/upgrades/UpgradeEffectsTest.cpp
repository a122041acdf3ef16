// What each upgrade does to the officer: one step per level bought, at once, and all of
// them again on the new officer of every later day.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "city/upgrades/UpgradeWorld.h"
#include "engine/nav/NavMeshAgent.h"
#include "fsm/FSMBehaviour.h"
#include "player/StackCharacterComponent.h"
#include "player/WeaponComponent.h"
#include "player/WeaponConfig.h"

namespace citytest {
namespace {

// Any behaviour machine will do as a carried prisoner here.
class Prisoner : public FSMBehaviour {};

// Each reader asks for the officer again and keeps no reference, so the same call can be used
// before and after a change of day. The readers are public because the table's functions stand
// outside the class and get only a const reference to it.
class UpgradeEffects : public UpgradeWorld {
 public:
  // What the rows of the effect table read.
  StackCharacterComponent& Stack() const { return Must(officer().Stack(), "stack"); }
  float Speed() const { return Must(officer().GetComponent<engine::NavMeshAgent>(), "agent").speed; }
  // The held weapon's tuning; none before the bat is in his hand.
  WeaponConfig* Weapon() const {
    // Null at either step, no holder or nothing held yet, gives null, which lets a test poll until
    // the bat arrives.
    const WeaponComponent* holder = officer().Weapon();
    const WeaponDataComponent* weapon = holder ? holder->WeaponData() : nullptr;
    return weapon ? weapon->WeaponSO() : nullptr;
  }
  // Unlike Weapon(), this needs the bat in his hand, so call it only after UntilReady or once
  // Weapon() is no longer null.
  float Damage() const { return Must(Weapon(), "weapon").Damage(); }

 protected:
  std::string CapacityLabel() { return Must(Stack().InfoStack(), "stack label").text(); }
  std::string NameLabel() {
    engine::Transform& name =
        Must(Must(hud().UpgradePanel(), "panel").transform().Find("Capacity/Name"), "name");
    return Must(name.gameObject().GetComponent<engine::UIText>(), "name label").text();
  }
};

// Each row: the upgrade, what it changes on the officer, its value before any level and
// what one level adds.
struct Effect {
  const char* name;
  UpgradeType type;
  // A plain function pointer, so the functions in the table can't capture anything and must read
  // all they need from the fixture passed in.
  float (*measure)(const UpgradeEffects&);
  float base;
  float step;
};

// The test framework finds this by its name and prints the row's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const Effect& e, std::ostream* os) {
  *os << e.name;
}

class UpgradeEffectsOf : public UpgradeEffects, public ::testing::WithParamInterface<Effect> {
 protected:
  float Measure() const { return GetParam().measure(*this); }
};

TEST_P(UpgradeEffectsOf, EachLevelAddsAStepAtOnceAndEveryLaterDayStartsWithThemAll) {
  const Effect& effect = GetParam();
  Start(Returning(1000));
  UntilReady();
  EXPECT_FLOAT_EQ(Measure(), effect.base);
  Press(effect.type);
  EXPECT_FLOAT_EQ(Measure(), effect.base + effect.step);
  Press(effect.type);
  EXPECT_FLOAT_EQ(Measure(), effect.base + 2 * effect.step);

  NextDay();
  UntilReady();
  EXPECT_FLOAT_EQ(Measure(), effect.base + 2 * effect.step) << "the saved levels, once each";
  Press(effect.type);
  EXPECT_FLOAT_EQ(Measure(), effect.base + 3 * effect.step);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Upgrades, UpgradeEffectsOf,
    ::testing::Values(Effect{"StackMakesRoomForOneMoreCriminal", UpgradeType::Stack,
                             [](const UpgradeEffects& w) {
                               // Capacity is cast so that all three measures fit the same float
                               // signature.
                               return static_cast<float>(w.Stack().MaxItemInStack());
                             },
                             1.0f, 1.0f},
                      Effect{"SpeedMakesHimWalkFaster", UpgradeType::Speed,
                             [](const UpgradeEffects& w) { return w.Speed(); }, 5.0f, 0.4f},
                      Effect{"ImpactForceMakesHisBatHitHarder", UpgradeType::ImpactForce,
                             [](const UpgradeEffects& w) { return w.Damage(); }, 3.0f, 0.5f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(UpgradeEffects, MoreRoomClearsTheFullLabelAtOnceAndTheEntryShowsTheNewCapacity) {
  Start(Returning(1000));
  UntilReady();
  EXPECT_EQ(NameLabel(), "CAPACITY(1)");
  engine::GameObject& prisoner = engine.scene().CreateGameObject("Prisoner");
  // With a capacity of 1, a single prisoner fills the stack, which is what brings up the full
  // label.
  Stack().AddItem(&prisoner.AddComponent<Prisoner>());
  ASSERT_EQ(CapacityLabel(), "MAX");
  Press(UpgradeType::Stack);
  EXPECT_EQ(CapacityLabel(), "");
  EXPECT_EQ(NameLabel(), "CAPACITY(2)");
  EXPECT_TRUE(Stack().CheckThereIsPlaceInStack());
}

TEST_F(UpgradeEffects, TheBatArrivesWithItsLevelsFromTheDamageItFirstHadWhateverTheDayBeforeLeftOnIt) {
  Start(Returning(1000));
  UntilReady();
  Press(UpgradeType::ImpactForce);
  Press(UpgradeType::ImpactForce);
  // The weapon's tuning is shared and outlives the day: leave it as a charge half run would.
  Must(Weapon(), "weapon").UpdateDamage(1.7f);

  NextDay();
  const double start = engine.time().time;
  while (!Weapon() && engine.time().time - start < 1.0) Frames(1);
  // Stops here if the wait ran out after a second, because reading the damage below needs a
  // weapon.
  ASSERT_TRUE(Weapon()) << "the bat never came";
  // Two levels on the first damage of 3.0 give 4.0. Steps added to the 1.7 left on the weapon
  // would give 2.7.
  EXPECT_FLOAT_EQ(Damage(), 3.0f + 2 * 0.5f) << "in the frame the bat arrives";
  EXPECT_LT(engine.time().time - start, 0.35) << "before anything that waits for the bat reads it";

  // The reference is taken before quitting so that the check afterwards doesn't have to go through
  // the officer to find the weapon.
  const WeaponConfig& bat = Must(Weapon(), "weapon");
  engine.Quit();
  EXPECT_FLOAT_EQ(bat.Damage(), 3.0f) << "the weapon goes back to its first damage";
}

TEST_F(UpgradeEffects, QuittingBeforeTheBatArrivesLeavesTheWeaponAlone) {
  Start(Returning(1000));
  // No UntilReady here: the test depends on the bat not having arrived when the game quits.
  ASSERT_EQ(Weapon(), nullptr);
  EXPECT_NO_THROW(engine.Quit());
}

TEST_F(UpgradeEffects, AnUpgradeWithoutARowOnThePanelStopsTheStartNamingIt) {
  // The second entry is a SpeedUpgrade whose type is Stack, so the expected message shows that
  // rows are matched by the type field and not by the class.
  upgradeList = {{"_upgradeBases",
                  {{{"$type", "SpeedUpgrade"}, {"_upgradeType", "Speed"}, {"_name", "Speed"}},
                   {{"$type", "SpeedUpgrade"}, {"_upgradeType", "Stack"}, {"_name", "Spare"}}}}};
  prepare = [this](Morvane::PlayerData&, Morvane::GameData&) {
    // Passing true finds rows that are inactive too, and the immediate removal takes the Stack row
    // away at once, not at a later point in the frame.
    for (UPGRADE::UIBaseUpgrade* entry : engine.scene().FindObjectsOfType<UPGRADE::UIBaseUpgrade>(true))
      if (entry->UpgradeType() == UpgradeType::Stack) engine.DestroyImmediate(*entry);
  };
  try {
    Start(Returning(0));
    // Reached only if Start returns normally, so a start that wrongly succeeds can't pass
    // unnoticed.
    ADD_FAILURE() << "started without a row for the Stack upgrade";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "UpgradeSystem: the scene has no upgrade panel entry of type Stack");
  }
}

}  // namespace
}  // namespace citytest
