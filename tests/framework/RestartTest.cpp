#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSystems.h"
#include "engine/signals/SignalBus.h"
#include "framework/records/SaveExtension.h"
#include "framework/signals/MoneyAddSignal.h"
#include "support/GameScene.h"

namespace test {
namespace {

using Morvane::GameStateID;
using ::testing::ElementsAre;

// Listens to money from OnInit and changes the record in its end hook.
class MoneyKeeperSystem : public Morvane::GameSystem {
 public:
  void OnInit() override {
    engine().Module<engine::SignalBus>().Get<MoneyAddSignal>().AddListener(this, &MoneyKeeperSystem::OnMoney);
  }
  void OnGameEnd() override {
    support::Note(*this, "OnGameEnd");
    player->Money += 42;
  }
  void OnMoney(float amount) { support::Note(*this, "money " + std::to_string(static_cast<int>(amount))); }
};

// A scene that the game's restart builds again the same way.
class ReloadingScene : public support::GameScene {
 protected:
  virtual void BuildScene() = 0;
  void SetUp() override {
    engine.SetSceneLoader(
        [this](engine::Engine&, int) {
          Begin();
          BuildScene();
          End();
        },
        1);
    StartScene([this] { BuildScene(); });
  }
};

class GameRestart : public ReloadingScene {
 protected:
  void BuildScene() override {
    MakeBootstrap({GameStateID::Game});
    auto& game = MakeState(GameStateID::Game, "Game");
    auto* c = game.GetComponent<Morvane::GameStateComponent>();
    // The keeper is reached through two states, and still ends once.
    support::SetField(*c, "useAdditionalStates", true);
    support::SetField(*c, "additionalStatesInTheEnd", std::vector<GameStateID>{GameStateID::Result});
    MakeSystem<MoneyKeeperSystem>("Keeper", &MakeState(GameStateID::Result, "Result"));
  }
  void DispatchMoney(float amount) {
    engine.Module<engine::SignalBus>().Get<MoneyAddSignal>().Dispatch(amount);
  }
};

TEST_F(GameRestart, RunsEndHooksOnceThenSavesWhatTheyChanged) {
  bootstrap().GameRestart(0);
  EXPECT_THAT(JournalOf("Keeper"), ElementsAre("OnGameEnd"));
  auto saved = Morvane::SaveExtension::Load<Morvane::PlayerData>(prefs(), "saveKey", nullptr);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Money, 42);
}

TEST_F(GameRestart, NoListenerOfTheOldSceneHearsASignalAfterIt) {
  DispatchMoney(5);
  EXPECT_THAT(JournalOf("Keeper"), ElementsAre("money 5"));
  journal().clear();

  bootstrap().GameRestart(0);
  DispatchMoney(6);
  EXPECT_THAT(JournalOf("Keeper"), ElementsAre("OnGameEnd"));
}

TEST_F(GameRestart, NextSceneStartsOverFromTheRecordJustSaved) {
  const engine::InstanceId old = bootstrap().GetInstanceID();
  bootstrap().GameRestart(0);
  Frames(2);  // the reload at the end of this frame, the new start-up in the next
  EXPECT_NE(bootstrap().GetInstanceID(), old);
  EXPECT_EQ(bootstrap().PlayerData()->Money, 42);
  EXPECT_EQ(bootstrap().GetCurrentGamestateID(), GameStateID::Game);
  journal().clear();
  DispatchMoney(7);
  EXPECT_THAT(JournalOf("Keeper"), ElementsAre("money 7"));
}

// Notes the first number the game draws once its states are entered.
class DiceSystem : public Morvane::GameSystem {
 public:
  void OnInit() override { support::Note(*this, std::to_string(engine().random().Next())); }
};

class DayStream : public ReloadingScene {
 protected:
  void BuildScene() override {
    MakeBootstrap({GameStateID::Game});
    MakeSystem<DiceSystem>("Dice", &MakeState(GameStateID::Game, "Game"));
  }
  // The next day's first draw, after `drawn` draws today and with the day moved on by `days`.
  std::string NextDaysDraw(int drawn, int days) {
    for (int i = 0; i < drawn; ++i) engine.random().Next();
    bootstrap().PlayerData()->DayWorking += days;
    journal().clear();
    bootstrap().GameRestart(0);
    Frames(2);
    const std::vector<std::string> notes = JournalOf("Dice");
    return notes.empty() ? std::string() : notes.front();
  }
};

TEST_F(DayStream, ADayDrawsTheSameWhateverTheDayBeforeDrewAndAnotherDayDrawsOtherwise) {
  const std::string day = NextDaysDraw(0, 0);
  ASSERT_FALSE(day.empty());
  EXPECT_EQ(NextDaysDraw(7, 0), day);
  EXPECT_NE(NextDaysDraw(0, 1), day);
}

}  // namespace
}  // namespace test
