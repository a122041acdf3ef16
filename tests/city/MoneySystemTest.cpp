// The officer's money: the start bonus of a fresh save, whole coins cut toward zero, a
// balance that never goes below zero, the HUD counter and a save on every change.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/MoneySystem.h"
#include "engine/core/Delegate.h"
#include "engine/signals/SignalBus.h"
#include "framework/records/SaveExtension.h"
#include "framework/signals/MoneyAddSignal.h"
#include "support/HudWorld.h"

namespace citytest {
namespace {

// The largest balance the 32-bit Money field can hold; income beyond it must stop here and not
// wrap around to a negative number.
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

class Money : public support::HudWorld {
 protected:
  // Starts the day on a stored record.
  void Start(const Morvane::PlayerData& saved) {
    // Stored before the scene starts, so the money system begins with this record.
    Morvane::SaveExtension::Save(prefs(), saved, "saveKey");
    StartScene([this] {
      engine::GameObject& game = MakeGame();
      MakeSystem<MoneySystem>("MoneySystem", game);
      MakeHud();
    });
    // Attached after the start, so saves made inside StartScene, such as that of the bonus, are
    // not counted.
    bootstrap().SaveEvent.Subscribe(engine::Delegate<void()>::FromCallable([this] { ++saves; }));
  }
  // IsFirstOpenGame set to true marks a save that was played before, which keeps the start bonus
  // out of the balance. With the default record the same start gives 25.
  static Morvane::PlayerData Returning(std::int32_t money) {
    Morvane::PlayerData saved;
    saved.IsFirstOpenGame = true;
    saved.Money = money;
    return saved;
  }
  void Add(float amount) { engine.Module<engine::SignalBus>().Get<MoneyAddSignal>().Dispatch(amount); }
  std::int32_t Balance() const { return Must(bootstrap().PlayerData(), "record").Money; }
  // Reads the preferences afresh, so it shows what was saved and not the record in memory.
  std::int32_t Stored() {
    auto saved = Morvane::SaveExtension::Load<Morvane::PlayerData>(prefs(), "saveKey", nullptr);
    return Must(saved.get(), "stored record").Money;
  }
  std::string Shown() const { return Must(hud().Money(), "money text").text(); }

  int saves = 0;
};

TEST_F(Money, AFreshSaveStartsWithTwentyFiveAndSavesThem) {
  Start(Morvane::PlayerData{});
  EXPECT_EQ(Balance(), 25);
  EXPECT_EQ(Shown(), "25");
  EXPECT_EQ(Stored(), 25);
}

TEST_F(Money, ASaveThatWasPlayedBeforeGetsNoBonus) {
  Start(Returning(0));
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(Shown(), "0");
}

// Each row: the balance before, the amount added, the balance after.
struct Change {
  const char* name;
  std::int32_t before;
  float amount;
  std::int32_t after;
};

class MoneyChanges : public Money, public ::testing::WithParamInterface<Change> {};

// One save is expected in all rows, even where the balance stays the same.
TEST_P(MoneyChanges, CutTowardZeroNeverBelowZeroShownAndSaved) {
  Start(Returning(GetParam().before));
  saves = 0;
  Add(GetParam().amount);
  EXPECT_EQ(Balance(), GetParam().after);
  EXPECT_EQ(Shown(), std::to_string(GetParam().after));
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Stored(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, MoneyChanges,
    ::testing::Values(Change{"IncomeAddsWholeCoins", 10, 12.0f, 22},
                      Change{"AFractionOfIncomeIsDropped", 10, 2.9f, 12},
                      Change{"AFractionOfSpendingIsNotCharged", 10, -2.9f, 8},
                      Change{"LessThanACoinChangesNothingYetStillShowsAndSaves", 10, 0.9f, 10},
                      Change{"LessThanACoinOfSpendingChangesNothing", 10, -0.9f, 10},
                      Change{"SpendingExactlyTheBalanceLeavesZero", 30, -30.0f, 0},
                      Change{"SpendingMoreThanTheBalanceLeavesZero", 30, -100.0f, 0},
                      Change{"SpendingFromNothingLeavesZero", 0, -5.0f, 0},
                      Change{"APriceOfTenPointSevenTakesTen", 11, -10.7f, 1},
                      Change{"IncomePastTheLargestBalanceStopsThere", kMost - 10, 1000.0f, kMost},
                      Change{"AnAmountPastWhatABalanceHoldsCountsAsTheMost", 10, 3e9f, kMost},
                      Change{"ASpendingPastWhatABalanceHoldsLeavesZero", kMost, -1e12f, 0},
                      Change{"AnAmountThatIsNotANumberChangesNothing", 10, std::nanf(""), 10},
                      Change{"AnEndlessSpendingLeavesZero", 10, -std::numeric_limits<float>::infinity(), 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Money, ListenersAfterTheMoneySystemSeeTheNewBalance) {
  Start(Returning(40));
  // Declared before the listener that holds it by reference, and alive through both dispatches.
  std::vector<std::int32_t> seen;
  // The order 10 places this listener behind the money system's own. It reads the balance during
  // the dispatch: 40 - 15 = 25, then 7.5 is cut to 7 and gives 32. If it ran earlier it would see
  // 40 and 25.
  engine.Module<engine::SignalBus>().Get<MoneyAddSignal>().AddListener(
      engine::Delegate<void(float)>::FromCallable([&](float) { seen.push_back(Balance()); }), 10);
  Add(-15.0f);
  Add(7.5f);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{25, 32}));
}

}  // namespace
}  // namespace citytest
