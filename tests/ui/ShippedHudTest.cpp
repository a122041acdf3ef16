// The HUD and the pads of the shipped game scene, loaded as the game loads it: the widgets are
// wired, open with the Game state and show what the saved record holds.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "city/TriggerZoneComponent.h"
#include "engine/assets/Resources.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferencesModule.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/PlayerData.h"
#include "framework/records/SaveExtension.h"
#include "framework/signals/MoneyAddSignal.h"
#include "framework/signals/ZoneTriggerSignal.h"
#include "framework/ui/UIManager.h"
#include "support/OfficerWorld.h"
#include "ui/CrimeRateUIComponent.h"
#include "ui/FinishUI.h"
#include "ui/GameUI.h"
#include "ui/ProgressBarUIComponent.h"
#include "ui/UIElementSystem.h"

namespace uitest {
namespace {

// Loads the shipped scene on a record the test chooses and checks the HUD, the pads and the result
// screen after the first frames. The constructor sets the screen size and installs the scene list;
// Start() then stores the record, subscribes to the zone signals and loads the scene, in that
// order, because loading both reads the record and sets off the signals. Zone announcements gather
// in `started` for the pad test. The coin test runs further frames itself, so its numbers rest on
// the 540 x 960 screen and 60 frames a second.
class ShippedHud : public support::OfficerWorld {
 protected:
  ShippedHud() {
    engine.Module<engine::Screen>().SetSize(540, 960);
    resources.InstallSceneList();
  }
  // The scene goes while `started` still exists: zones leaving it still signal.
  ~ShippedHud() override { engine.scene().Clear(); }
  // Loads the game scene on a stored record and plays its first frames.
  GameUI& Start(const Morvane::PlayerData& saved) {
    Morvane::SaveExtension::Save(engine.Module<engine::PreferencesModule>().Store(), saved, "saveKey");
    // A player past the tutorial: its first day keeps the upgrade pad and the pointer away.
    prefs().SetString("TutorialDataController",
                      R"({"CompletedNodes":["TutorialFirstDay","TutorialUpgrade"]})");
    // Subscribed before the load, since the pads announce themselves while the scene starts and a
    // later listener would miss them.
    engine.Module<engine::SignalBus>().Get<ZoneTriggerSignal>().AddListener(
        [this](ZoneType type, TriggerStateType state, TriggerZoneComponent* zone) {
          if (state == TriggerStateType::Start) started.push_back({type, zone});
        },
        -100);
    engine.LoadSceneNow(0);
    engine.RunFrames(3, 1.0f / 60.0f);
    GameUI* hud = engine.scene().FindObjectOfType<Morvane::UIManager>()->GetUIScreen<GameUI>();
    // The method returns a reference, so a missing screen has to stop the test here.
    if (!hud) throw std::logic_error("the scene has no GameUI");
    return *hud;
  }

  // The zone pointer is not owned and holds only while the scene does.
  struct Started {
    ZoneType type;
    TriggerZoneComponent* zone;
  };
  // As a member of the derived class it is destroyed before the base and its engine, while the
  // listener still reaches it through `this`; hence the Clear() in the destructor.
  std::vector<Started> started;
};

TEST_F(ShippedHud, EveryWidgetIsWiredAndTheHudIsOpenInTheGameState) {
  GameUI& hud = Start(Morvane::PlayerData{});
  EXPECT_TRUE(hud.IsOpen());
  EXPECT_NE(hud.Money(), nullptr);
  EXPECT_NE(hud.LevelPlayer(), nullptr);
  EXPECT_NE(hud.ResultCaughtCriminals(), nullptr);
  EXPECT_NE(hud.CaughtCriminals(), nullptr);
  EXPECT_NE(hud.Experience(), nullptr);
  EXPECT_FALSE(Must(hud.UpgradePanel(), "upgrade panel").activeSelf());
  EXPECT_FALSE(Must(hud.BlackBackgroundUpgrade(), "upgrade backdrop").activeSelf());
  TrackingTargetUIComponent& pointer = Must(hud.TrackingUI(), "pointer");
  EXPECT_NE(pointer.Arrow(), nullptr);
  engine::GameObject& tracking = Must(pointer.Tracking(), "pointer's visible part");
  EXPECT_FALSE(tracking.activeSelf());  // no target until one is chosen
  // Switched on first, so that the check after ClosePanel() can fail: the part was already hidden.
  tracking.SetActive(true);
  hud.ClosePanel(&tracking);
  EXPECT_FALSE(tracking.activeSelf());
}

struct Saved {
  const char* name;
  std::int32_t money, level;
  float experience;
  const char* moneyText;
  const char* levelText;
};

class ShippedHudRecords : public ShippedHud, public ::testing::WithParamInterface<Saved> {};

// The record is stored with IsFirstOpenGame set, and then a balance of 0 is shown as "0"; the
// default record of the coin test shows "25" instead.
TEST_P(ShippedHudRecords, ShowWhatTheRecordsHold) {
  Morvane::PlayerData saved;
  saved.IsFirstOpenGame = true;
  saved.Money = GetParam().money;
  saved.LevelPlayer = GetParam().level;
  saved.CurrentExperince = GetParam().experience;
  GameUI& hud = Start(saved);
  EXPECT_EQ(hud.Money()->text(), GetParam().moneyText);
  EXPECT_EQ(hud.LevelPlayer()->text(), GetParam().levelText);
  const engine::UISlider& experience = Must(hud.Experience(), "experience bar");
  // The bar cannot show more than its maximum, so the expected value is capped the same way: 0.5
  // stays 0.5 as long as the maximum is not below it.
  EXPECT_EQ(experience.value(), std::min(GetParam().experience, experience.maxValue()));
}

INSTANTIATE_TEST_SUITE_P(Records, ShippedHudRecords,
                         ::testing::Values(Saved{"AFreshDay", 0, 1, 0.0f, "0", "1"},
                                           Saved{"AWeekIn", 1234, 7, 0.5f, "1234", "7"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ShippedHud, ThePadsOfThePlazaAnnounceThemselvesWithTheirRings) {
  Start(Morvane::PlayerData{});
  struct Pad {
    ZoneType type;
    glm::vec3 at;
  };
  const Pad pads[] = {
      {ZoneType::Prison, {0, 0, -5}}, {ZoneType::Upgrade, {12, 0, -3}}, {ZoneType::WorkingDay, {-12, 0, -3}}};
  for (const Pad& pad : pads) {
    SCOPED_TRACE(std::string(engine::EnumName(pad.type)));
    // Counting the matches, rather than stopping at the first, also catches a pad that announces
    // itself twice. Zones of other types may be in the list and are skipped.
    int count = 0;
    for (const Started& s : started) {
      if (s.type != pad.type) continue;
      ++count;
      EXPECT_NEAR(glm::distance(s.zone->transform().position(), pad.at), 0.0f, 1e-4f);
      EXPECT_EQ(
          Must(s.zone->gameObject().GetComponentInChildren<ProgressBarUIComponent>(), "ring").CurrentValue(),
          0.0f);
    }
    EXPECT_EQ(count, 1);
  }
}

TEST_F(ShippedHud, TheResultScreenHoldsOneCrimeRateWidgetPerDistrict) {
  Start(Morvane::PlayerData{});
  FinishUI& result =
      Must(engine.scene().FindObjectOfType<Morvane::UIManager>()->GetUIScreen<FinishUI>(), "FinishUI");
  std::vector<PartLevelType> districts;
  for (CrimeRateUIComponent* widget :
       Must(result.Panel(), "result panel").GetComponentsInChildren<CrimeRateUIComponent>(true)) {
    districts.push_back(widget->PartLevelType());
    EXPECT_NE(widget->ProgressBar(), nullptr);
    EXPECT_NE(widget->CrimeRate(), nullptr);
  }
  // ElementsAre fixes number and order together: a missing, doubled or swapped district fails.
  EXPECT_THAT(districts,
              ::testing::ElementsAre(PartLevelType::City, PartLevelType::Park, PartLevelType::Getto));
}

// Five coins leave 0.1 s apart and fly 0.25 s each, so the last lands at 4 x 0.1 + 0.25 = 0.65 s.
// The signal worth 10 is sent only then, which the two frame counts at the end bracket.
TEST_F(ShippedHud, CoinsFlyFromTheMiddleOfTheScreenOntoTheMoneyCounterAndPayOnLanding) {
  GameUI& hud = Start(Morvane::PlayerData{});
  const engine::UIText& money = Must(hud.Money(), "money text");
  EXPECT_EQ(money.text(), "25");  // a fresh save's start money
  UIElementSystem& icons = Must(UIElementSystem::Instance(engine), "icon system");
  ASSERT_EQ(icons.ElementsPool().size(), 10u);
  const Morvane::UIManager& ui = Must(engine.scene().FindObjectOfType<Morvane::UIManager>(), "UI manager");
  // The front icon of the pool is the first to fly, so this reference follows the first coin
  // through the checks below.
  engine::UIImage& coin = Must(icons.ElementsPool().front().Get(), "coin");
  EXPECT_EQ(coin.transform().parent(), &Must(ui.MainScreen(), "main screen").transform());
  EXPECT_FALSE(coin.gameObject().activeSelf());
  icons.StartAnimElements(
      ElementUILogoType::Money, 5, {0, 0}, {0, 0},
      [this] { engine.Module<engine::SignalBus>().Get<MoneyAddSignal>().Dispatch(10.0f); },
      TriggeringActionType::End);
  EXPECT_EQ(coin.sprite(), "coin");
  EXPECT_TRUE(coin.gameObject().activeSelf());
  // No frame has run since the request: the first coin is placed and shown within the call itself.
  // The offset {0, 0} means the middle of the screen, 540 / 2 and 960 / 2.
  EXPECT_LT(glm::distance(coin.transform().position(), glm::vec3(270, 480, 0)), 0.5f);
  // Drawn after (above) the HUD and the result screen, big enough to read on a 540 x 960
  // phone: about 48 pixels across.
  EXPECT_GT(coin.transform().GetSiblingIndex(), hud.transform().GetSiblingIndex());
  EXPECT_GT(coin.transform().GetSiblingIndex(),
            Must(ui.GetUIScreen<FinishUI>(), "result screen").transform().GetSiblingIndex());
  // The rect's size is in local units; multiplied by the accumulated scale of the parents it gives
  // the width on screen.
  const engine::UIRectArea area = Must(coin.gameObject().GetComponent<engine::UIRect>(), "rect").rect();
  EXPECT_NEAR(area.size.x * coin.transform().lossyScale().x, 48.0f, 1.0f);
  // 30 frames are 0.5 s, before the last landing at 0.65 s, so the balance must not have moved.
  engine.RunFrames(30, 1.0f / 60.0f);
  EXPECT_EQ(money.text(), "25");
  // 42 frames in all are 0.7 s, just past the last landing: 25 + 10 = 35.
  engine.RunFrames(12, 1.0f / 60.0f);
  EXPECT_EQ(money.text(), "35");
}

// Stored experience is turned into a level while the scene starts: 12 at level 1 comes out as
// level 2, with a bar that now ends at 15. The skin fields show the order of the start-up steps,
// as the index stays 0 although the level has risen.
TEST_F(ShippedHud, YesterdaysExperienceIsTodaysLevelInTheBodyHisLevelHasEarned) {
  Morvane::PlayerData saved;
  saved.IsFirstOpenGame = true;
  saved.CurrentExperince = 12.0f;  // a level's worth, at level 1 of a save that never changed body
  GameUI& hud = Start(saved);
  // The live record of the running game, not the stored copy, which still holds what the test
  // saved.
  const Morvane::PlayerData& record =
      Must(Must(Morvane::Bootstrap::Instance(engine), "bootstrap").PlayerData(), "record");
  EXPECT_EQ(Must(hud.LevelPlayer(), "level text").text(), "2");
  EXPECT_EQ(record.CurrentSkinPlayerIndex, 0);
  EXPECT_EQ(record.TargetLevelPlayerEditSkin, 4);  // the skin system had its say first
  EXPECT_FLOAT_EQ(Must(hud.Experience(), "experience bar").maxValue(), 15.0f);
}

}  // namespace
}  // namespace uitest
