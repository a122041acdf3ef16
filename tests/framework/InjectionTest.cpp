/*
 * Builds small scenes and checks which objects end up in the fields of the systems in them, and in
 * what order the bootstrap's list offers those objects. The building code goes to StartScene,
 * which wakes everything together and runs one frame, so the expectations look at fields after
 * start-up. Build makes the scene shared by the Injection tests: a system under a state, another
 * under none, two screens and an installer that adds an object of its own. Where several listed
 * items fit one field, the later one stays. The last test takes its system from prefab text
 * instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScreenHelpers.h"
#include "TestSystems.h"
#include "engine/assets/Resources.h"
#include "framework/installers/InjectionsInstaller.h"
#include "framework/installers/Installer.h"
#include "framework/states/GameSystemWithScreen.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/InterfaceRef.h"
#include "support/GameScene.h"
#include "ui/FinishUI.h"
#include "ui/GameUI.h"

namespace test {
namespace {

using Morvane::GameStateID;

// Fields typed by class, by a base class and by an interface, under names of its own.
class FieldsSystem : public Morvane::GameSystemWithScreen<GameUI> {
 public:
  Morvane::GameConfig* tuning = nullptr;
  // Both screens of the scene fit this type, so the field shows which of them was assigned last.
  engine::Handle<Morvane::UIScreen> anyUIScreen;
  Morvane::InterfaceRef<Morvane::IUIScreen> anyScreen;
  std::vector<Morvane::GameConfig*> notAField;  // a list is not a field of the injected type

  // These getters let the tests read the inherited fields from outside the class.
  GameUI* Screen() const { return screen; }
  Morvane::PlayerData* Player() const { return player; }
  Morvane::GameConfig* Config() const { return config; }
  Morvane::GameData* Game() const { return game; }

  // notAField is registered like the others, so it stays empty because of its type and not because
  // it was left out.
  ENGINE_FIELDS(Morvane::GameSystemWithScreen<GameUI>, tuning, anyUIScreen, anyScreen, notAField)
};

// Puts a subclass of the player record in front of the real one.
class DerivedPlayerData : public Morvane::PlayerData {};
class EarlyInstaller : public Morvane::Installer {
 public:
  // Has to run before the installer that adds the real player record, or `derived` would come last
  // and win the field.
  int Order() const override { return 0; }
  // The list receives the address of a member, so the pointer is good only while this component
  // lives.
  void Process() override { RequireBootstrap().itemsToInject.push_back(&derived); }
  DerivedPlayerData derived;
};

class Injection : public support::GameScene {
 protected:
  // Runs inside StartScene's builder, so nothing wakes before all the objects exist.
  void Build() {
    bootstrapObject = &MakeBootstrap({GameStateID::Game});
    bootstrapObject->AddComponent<EarlyInstaller>();
    inside = &MakeSystem<FieldsSystem>("Inside", &MakeState(GameStateID::Game, "Game"));
    // No parent, so no state object leads to this system.
    outside = &MakeSystem<RecordingSystem<1>>("Outside", nullptr);
    gameUI = &MakeScreen<GameUI>(engine, "GameUI", {GameStateID::Game});
    // Tied to Result, a state this scene neither builds nor launches, yet the screen is still
    // expected among the injected items.
    finishUI = &MakeScreen<FinishUI>(engine, "FinishUI", {GameStateID::Result});
    // Created last, yet it starts before the bootstrap.
    engine.scene().CreateGameObject("UI").AddComponent<Morvane::UIManager>();
  }

  // Borrowed from the scene, and null until Build has run.
  engine::GameObject* bootstrapObject = nullptr;
  FieldsSystem* inside = nullptr;
  RecordingSystem<1>* outside = nullptr;
  GameUI* gameUI = nullptr;
  FinishUI* finishUI = nullptr;
};

TEST_F(Injection, EverySystemGetsTheSharedRecordsEvenOutsideAnyState) {
  StartScene([this] { Build(); });
  auto& b = bootstrap();
  EXPECT_EQ(inside->Config(), &config);
  EXPECT_EQ(inside->Game(), b.GameData());
  EXPECT_EQ(inside->Player(), b.PlayerData());
  EXPECT_EQ(outside->Config(), &config);
  EXPECT_EQ(outside->Player(), b.PlayerData());
  EXPECT_EQ(outside->Game(), b.GameData());
}

TEST_F(Injection, FieldsOfAnyNameGetWhatTheirDeclaredTypeAccepts) {
  StartScene([this] { Build(); });
  EXPECT_EQ(inside->tuning, &config);
  EXPECT_EQ(inside->Screen(), gameUI);
  EXPECT_TRUE(inside->notAField.empty());
}

TEST_F(Injection, BaseAndInterfaceTypedFieldsKeepTheLastObjectThatFits) {
  StartScene([this] { Build(); });
  // The screens are injected in scene order, GameUI then FinishUI.
  EXPECT_EQ(inside->anyUIScreen.Get(), finishUI);
  EXPECT_EQ(inside->anyScreen.Get(), finishUI);
}

TEST_F(Injection, AdditionalInjectionsComeLastAndWin) {
  Morvane::GameConfig other;
  StartScene([&] {
    Build();
    // The installer has not run yet, because objects wake when the batch ends, so the field can
    // still be set here.
    auto* installer = bootstrapObject->GetComponent<Morvane::InjectionsInstaller>();
    support::SetField(*installer, "additionalInjections", std::vector<engine::Object*>{&other});
  });
  EXPECT_EQ(inside->Config(), &other);
  // The bootstrap goes on publishing the shared config; the extra one replaces it in the injected
  // field.
  EXPECT_EQ(bootstrap().GameConfig(), &config);
}

TEST_F(Injection, RecordsArePublishedByExactTypeNotBySubclass) {
  StartScene([this] { Build(); });
  auto& b = bootstrap();
  auto* early = b.gameObject().GetComponent<EarlyInstaller>();
  // Ends the test on null, because the typeid check below dereferences the pointer.
  ASSERT_NE(b.PlayerData(), nullptr);
  EXPECT_NE(b.PlayerData(), &early->derived);
  EXPECT_EQ(typeid(*b.PlayerData()), typeid(Morvane::PlayerData));
  // The real record comes after the subclass in the list, so it also wins the fields.
  EXPECT_EQ(inside->Player(), b.PlayerData());
}

TEST_F(Injection, ItemsToInjectHoldTheScreensThenConfigGameDataAndPlayerData) {
  StartScene([this] { Build(); });
  auto& b = bootstrap();
  auto* early = b.gameObject().GetComponent<EarlyInstaller>();
  // ElementsAre also compares the length, so an extra or repeated item fails just as a swapped one
  // does.
  EXPECT_THAT(b.itemsToInject, ::testing::ElementsAre(gameUI, finishUI, &config, b.GameData(),
                                                      &early->derived, b.PlayerData()));
}

}  // namespace
}  // namespace test

namespace test {
namespace {

class ContentInjection : public support::GameScene {};

TEST_F(ContentInjection, SystemLoadedFromContentIsInjectedLikeOneBuiltInCode) {
  // Ties the class to the type name in the prefab text, so it comes before that text is turned
  // into objects.
  Morvane::RegisterSystem<RecordingSystem<7>>("ContentRecordingSystem");
  auto prefab = engine::Prefab::FromText(R"({ "type": "Prefab", "root": {
      "name": "Game", "components": [ { "type": "GameStateComponent", "fields": { "id": "Game" } } ],
      "children": [ { "name": "Loaded", "components": [ { "type": "ContentRecordingSystem" } ] } ] } })",
                                         "Prefabs/GameState.json");
  RecordingSystem<7>* loaded = nullptr;
  StartScene([&] {
    MakeBootstrap({GameStateID::Game});
    auto& root = engine.Module<engine::Resources>().Instantiate(*prefab);
    // Searches below the root, since the system sits on the child object "Loaded".
    loaded = root.GetComponentInChildren<RecordingSystem<7>>();
  });
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Player(), bootstrap().PlayerData());
  EXPECT_EQ(loaded->Config(), &config);
  EXPECT_THAT(JournalOf("Loaded"), ::testing::ElementsAre("OnGameStart", "OnInit", "OnStateEnter@none"));
}

}  // namespace
}  // namespace test
