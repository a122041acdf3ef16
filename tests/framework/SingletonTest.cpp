/*
 * Checks how duplicate singletons are settled, with Morvane::Bootstrap in a game scene and a local
 * DontDestroySingleton subclass in a bare engine. The instance already there wins, whether its
 * rival arrives in the same scene start, at run time or with a scene load. Instances are looked up
 * per engine, and quitting an engine clears its Bootstrap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "support/GameScene.h"

namespace test {
namespace {

using engine::log::Level;
using engine::log::LogLine;
using Morvane::GameStateID;

class SingletonRule : public support::GameScene {};

TEST_F(SingletonRule, SecondBootstrapLoadedWithTheFirstIsRemovedWithOneErrorLine) {
  // Capturing has to begin before StartScene, because the duplicate is reported while the scene
  // starts.
  engine::log::Capture capture;
  Morvane::Bootstrap* first = nullptr;
  engine::Handle<engine::GameObject> second;
  StartScene([&] {
    first = MakeBootstrap({GameStateID::Game}).GetComponent<Morvane::Bootstrap>();
    auto& other = MakeBootstrap({GameStateID::Game});
    // A name of its own lets the expected error line prove which of the two was removed.
    other.SetName("Bootstrap 2");
    second = engine::Handle<engine::GameObject>(&other);
    MakeState(GameStateID::Game, "Game");
  });
  EXPECT_EQ(&bootstrap(), first);
  EXPECT_FALSE(second);
  // ElementsAre with one entry also fails on a second error line or an unrelated captured one.
  EXPECT_THAT(
      capture.Lines(Level::Info),
      ::testing::ElementsAre(LogLine{
          Level::Error,
          "Found duplicate Singleton in scene hierarchy. Type of: Bootstrap and GO name: Bootstrap 2!"}));
  EXPECT_EQ(bootstrap().GetCurrentGamestateID(), GameStateID::Game);
}

TEST_F(SingletonRule, LateDuplicateIsTheOneRemovedAndTheRunningInstanceStays) {
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    MakeState(GameStateID::Game, "Game");
  });
  Morvane::Bootstrap* running = &bootstrap();
  engine::log::Capture capture;
  auto& late = engine.scene().CreateGameObject("Late");
  late.AddComponent<Morvane::Bootstrap>();
  EXPECT_EQ(&bootstrap(), running);
  // No frame has run since the component was added, so the object may be either marked for
  // destruction or already gone.
  EXPECT_TRUE(late.IsDestroying() || !late.IsAlive());
  EXPECT_TRUE(capture.Contains(
      Level::Error, "Found duplicate Singleton in scene hierarchy. Type of: Bootstrap and GO name: Late!"));
}

TEST_F(SingletonRule, QuittingClearsTheInstance) {
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    MakeState(GameStateID::Game, "Game");
  });
  ASSERT_NE(Morvane::Bootstrap::Instance(engine), nullptr);
  engine.Quit();
  EXPECT_EQ(Morvane::Bootstrap::Instance(engine), nullptr);
}

TEST_F(SingletonRule, EachEngineHasItsOwnInstance) {
  engine::Engine other;
  EXPECT_EQ(Morvane::Bootstrap::Instance(other), nullptr);
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    MakeState(GameStateID::Game, "Game");
  });
  EXPECT_NE(Morvane::Bootstrap::Instance(engine), nullptr);
  EXPECT_EQ(Morvane::Bootstrap::Instance(other), nullptr);
}

}  // namespace
}  // namespace test

namespace {

class Persistent : public Morvane::DontDestroySingleton<Persistent> {};

TEST(DontDestroySingleton, FirstOneSurvivesSceneLoadsAndALaterOneRemovesItself) {
  engine::Engine e;
  // Whatever index is loaded, the loader adds a new Persistent, so loading a scene always brings
  // in a rival for the first one.
  e.SetSceneLoader(
      [](engine::Engine& eng, int) { eng.scene().CreateGameObject("second").AddComponent<Persistent>(); }, 1);
  auto& parent = e.scene().CreateGameObject("parent");
  auto& first = e.scene().CreateGameObject("first", &parent.transform()).AddComponent<Persistent>();
  EXPECT_EQ(Persistent::Instance(e), &first);
  EXPECT_EQ(first.transform().parent(), nullptr);  // detached to survive on its own
  e.LoadSceneNow(0);
  EXPECT_EQ(Persistent::Instance(e), &first);
  // The later object is already gone when LoadSceneNow returns, without a frame in between.
  EXPECT_EQ(e.scene().Find("second"), nullptr);
  EXPECT_NE(e.scene().Find("first"), nullptr);
}

}  // namespace
