// The shipped game heard through the sound seam: which effect each moment of play asks for.
#include <gtest/gtest.h>

#include "engine/services/NullAudio.h"
#include "engine/services/Services.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/FinishWorkingDaySignal.h"
#include "framework/signals/UpgradeLevelPlayerSignal.h"
#include "framework/signals/UpgradeLevelUpS.h"
#include "station/StationWorld.h"

namespace {

// Reads the game's sound requests as play counts kept by NullAudio, so no samples are rendered.
// Tests cause an event through play, or by dispatching its signal, and compare the count for a
// sound path. Counts add up over a test and are not reset between checks.
class ShippedSounds : public stationtest::StationWorld {
 protected:
  engine::NullAudio& audio() {
    // The cast succeeds only while Services carries a NullAudio; with another backend Must is
    // handed null.
    return Must(dynamic_cast<engine::NullAudio*>(&engine.Module<engine::Services>().Audio()), "null audio");
  }
  int Heard(const char* sound) { return audio().PlayCount(sound); }
};

TEST_F(ShippedSounds, BlowsTheStunAndTheHandcuffsAreHeardFromTheCriminal) {
  Play();
  EXPECT_EQ(audio().Music(), "Sounds/music");
  EnemyBaseFSM& criminal = Free({3.0f, 0.0f, 2.0f});
  HPCharacter& hp = Must(criminal.HPCharacter(), "hit points");
  // Half a point hurts without stunning, so the blow is counted alone; the 1000 that follows adds
  // a second blow and the stun.
  hp.Damage(0.5f);
  EXPECT_EQ(Heard("Sounds/blow"), 1);
  EXPECT_EQ(Heard("Sounds/stun"), 0);
  hp.Damage(1000.0f);
  RunFor(0.1f);
  EXPECT_EQ(Heard("Sounds/blow"), 2);
  EXPECT_EQ(Heard("Sounds/stun"), 1);
  // A stunned criminal takes no more blows, and none is heard.
  hp.Damage(1.0f);
  EXPECT_EQ(Heard("Sounds/blow"), 2);
  criminal.EditState(criminal.Arrested());
  EXPECT_EQ(Heard("Sounds/handcuffs"), 1);
}

TEST_F(ShippedSounds, ADeliveryIsHeardAsTheDoorsOnceEachWayAndACoinForEveryIconThatLands) {
  Play();
  Arrested({2.0f, 0.0f, 0.0f});
  const int coins = BootConfig().PricePerEnemy();
  PutOfficer(kPad);
  ASSERT_TRUE(Until([&] { return stack().Items().empty(); }, 20.0f));
  // The stack empties while coins are still flying, so they get two more seconds to land.
  RunFor(2.0f);
  ASSERT_EQ(paid.size(), 1u);
  // Seven doors slide open together, and later close together.
  EXPECT_EQ(Heard("Sounds/prison_doors"), 2);
  EXPECT_EQ(Heard("Sounds/coin"), coins);
}

TEST_F(ShippedSounds, AnUpgradeBoughtALevelUpAndTheEndOfTheDayEachHaveTheirSound) {
  Play();
  auto& bus = engine.Module<engine::SignalBus>();
  bus.Get<UpgradeLevelUpS>().Dispatch(UpgradeType::Speed);
  bus.Get<UpgradeLevelPlayerSignal>().Dispatch();
  bus.Get<FinishWorkingDaySignal>().Dispatch();
  // No frame runs after the dispatches, so each sound has to be asked for inside Dispatch itself.
  EXPECT_EQ(Heard("Sounds/upgrade"), 1);
  EXPECT_EQ(Heard("Sounds/level_up"), 1);
  EXPECT_EQ(Heard("Sounds/end_of_day"), 1);
}

}  // namespace
