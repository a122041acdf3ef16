// Reward icons flying into the HUD's money counter: one after the other, 0.1 s apart, a
// quarter of a second each, and the caller told as they land.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "city/MoneySystem.h"
#include "engine/log/LogCapture.h"
#include "engine/signals/SignalBus.h"
#include "framework/records/SaveExtension.h"
#include "framework/signals/MoneyAddSignal.h"
#include "support/HudWorld.h"
#include "ui/UIElementSystem.h"

namespace uitest {
namespace {

using Logo = UIElementSystem::ElementUILogoData;

// A small scene with only the money system, the icon system and a HUD, on a record holding 100.
// Tests request icons, move time on with Step() or StepFor(), and compare the times noted in
// callbacks with the schedule: icon i, counted from 0, leaves at 0.1 x i seconds and lands 0.25 s
// later. `now` has to advance only through those two methods, or the noted times no longer match
// the frames run.
class FlyingIcons : public support::HudWorld {
 protected:
  // The record is stored before the scene starts, because the start reads it. The loader gives
  // GameRestart() a way to build the same scene again, which two tests below rely on.
  void SetUp() override {
    Morvane::PlayerData saved;
    saved.IsFirstOpenGame = true;
    saved.Money = 100;
    Morvane::SaveExtension::Save(prefs(), saved, "saveKey");
    engine.SetSceneLoader(
        [this](engine::Engine&, int) {
          Begin();
          Build();
          End();
        },
        1);
    StartScene([this] { Build(); });
  }
  // Shared by the first start and by restarts. It reads `logos` at each build, so a changed table
  // takes effect only after a restart.
  void Build() {
    engine::GameObject& game = MakeGame();
    MakeSystem<MoneySystem>("MoneySystem", game);
    MakeSystem<UIElementSystem>("UIElementSystem", game).SetElementDatas(logos);
    MakeHud();
  }

  // Looked up on each call, so it finds the new system after a restart; a kept reference would
  // point into the old scene.
  UIElementSystem& Icons() const { return Must(UIElementSystem::Instance(engine), "icon system"); }
  // Icons on screen now.
  int Shown() const {
    // A handle whose icon is gone gives null and is not counted.
    int shown = 0;
    for (const auto& icon : Icons().ElementsPool())
      if (const engine::UIImage* image = icon.Get(); image && image->gameObject().activeSelf()) ++shown;
    return shown;
  }
  glm::vec3 Counter() const { return Must(hud().Money(), "money text").transform().position(); }
  std::int32_t Balance() const { return Must(bootstrap().PlayerData(), "record").Money; }
  // A caller that notes the time of every call back.
  std::function<void()> Noting(std::vector<float>& at) {
    // The callback keeps references to the fixture and to the vector, so the vector must outlive
    // the icons still in flight.
    return [this, &at] { at.push_back(now); };
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Advanced before the frame runs, so that a callback inside the frame notes the frame's end;
      // the other way round the times would be one frame early.
      now += kFrame;  // what the frame about to run ends at
      Frames(1);
    }
  }
  // Rounded, not cut off: a quotient a hair below a whole number would otherwise lose a frame.
  void StepFor(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

  std::vector<Logo> logos{Logo(ElementUILogoType::Money, "coin")};
  float now = 0.0f;  // seconds since the request
};

TEST_F(FlyingIcons, StartWithTenHiddenIconsOnTheMainScreen) {
  ASSERT_EQ(Icons().ElementsPool().size(), 10u);
  for (const auto& icon : Icons().ElementsPool()) {
    engine::UIImage& image = Must(icon.Get(), "icon");
    EXPECT_EQ(image.transform().parent(), &canvas().transform());
    EXPECT_FALSE(image.gameObject().activeSelf());
  }
}

TEST_F(FlyingIcons, FiveCoinsFollowEachOtherATenthApartAndTheLastLandingCallsBackOnce) {
  std::vector<float> calls;
  Icons().StartAnimElements(ElementUILogoType::Money, 5, {0, 0}, {0, 0}, Noting(calls),
                            TriggeringActionType::End);
  EXPECT_EQ(Shown(), 1);  // the first leaves at once
  // Halfway between two starts: one more icon in the air each tenth of a second, until the
  // first ones land from 0.25 s on.
  const std::vector<std::pair<float, int>> inAir{{0.05f, 1}, {0.15f, 2}, {0.25f, 2}, {0.35f, 2},
                                                 {0.45f, 2}, {0.55f, 1}, {0.62f, 1}, {0.7f, 0}};
  for (const auto& [at, shown] : inAir) {
    // Stepping by the distance to an absolute time keeps the rounding of single steps from adding
    // up.
    StepFor(at - now);
    EXPECT_EQ(Shown(), shown) << "at " << at << " s";
  }
  ASSERT_EQ(calls.size(), 1u);
  // The fifth icon leaves at 0.4 s and lands at 0.65 s.
  EXPECT_NEAR(calls[0], 0.65f, 2 * kFrame);
  StepFor(1.0f);
  EXPECT_EQ(calls.size(), 1u);
}

// The landing is observed inside the callback, which runs while the icon is still visible and
// already at its goal; after the step it is hidden. The requested end {300, 300} has no effect,
// since money icons go to the counter.
TEST_F(FlyingIcons, EachIconLandsOnTheMoneyCounterFromTheMiddleOfTheScreen) {
  engine::UIImage& first = Must(Icons().ElementsPool().front().Get(), "icon");
  std::vector<glm::vec3> landings;
  Icons().StartAnimElements(
      ElementUILogoType::Money, 1, {0, 0}, {300, 300},
      [&] {
        EXPECT_TRUE(first.gameObject().activeSelf());
        landings.push_back(first.transform().position());
      },
      TriggeringActionType::Each);
  EXPECT_EQ(first.sprite(), "coin");
  // The main screen's origin is the middle of the screen.
  EXPECT_LT(
      glm::distance(first.transform().position(), glm::vec3(kScreenWidth / 2.0f, kScreenHeight / 2.0f, 0)),
      0.5f);
  StepFor(0.3f);
  ASSERT_EQ(landings.size(), 1u);
  EXPECT_LT(glm::distance(landings[0], Counter()), 0.5f);  // not at the end position asked for
  EXPECT_FALSE(first.gameObject().activeSelf());
}

// The two extra icons are made within the request, although the first ones would be free again
// from 0.25 s on. The last lands at 1.1 + 0.25 = 1.35 s, inside the 1.6 s run.
TEST_F(FlyingIcons, TwelveCoinsCallingBackOnEachGrowThePoolToTwelve) {
  std::vector<float> calls;
  Icons().StartAnimElements(ElementUILogoType::Money, 12, {0, 0}, {0, 0}, Noting(calls),
                            TriggeringActionType::Each);
  EXPECT_EQ(Icons().ElementsPool().size(), 12u);
  StepFor(1.6f);
  ASSERT_EQ(calls.size(), 12u);
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_NEAR(calls[i], 0.25f + 0.1f * i, 2 * kFrame) << i;
  EXPECT_EQ(Shown(), 0);
}

// A value outside the named modes behaves like None: the icons fly and are hidden again, but the
// callback is dropped.
TEST_F(FlyingIcons, AnyOtherModeNeverCallsBack) {
  std::vector<float> calls;
  Icons().StartAnimElements(ElementUILogoType::Money, 3, {0, 0}, {0, 0}, Noting(calls),
                            TriggeringActionType::None);
  Icons().StartAnimElements(ElementUILogoType::Money, 3, {0, 0}, {0, 0}, Noting(calls),
                            static_cast<TriggeringActionType>(7));
  StepFor(1.0f);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Shown(), 0);
}

TEST_F(FlyingIcons, TwoOverlappingRequestsEachCallBackAfterTheirOwnLastIconOnIconsOfTheirOwn) {
  std::vector<float> first, second;
  Icons().StartAnimElements(ElementUILogoType::Money, 5, {0, 0}, {0, 0}, Noting(first),
                            TriggeringActionType::End);
  StepFor(0.2f);
  Icons().StartAnimElements(ElementUILogoType::Money, 5, {-200, 0}, {0, 0}, Noting(second),
                            TriggeringActionType::End);
  StepFor(0.1f);
  // At 0.3 s the first request has started four icons and landed one; the second, begun at 0.2 s,
  // has started two.
  EXPECT_EQ(Shown(), 3 + 2);  // the first request's three still flying, the other's first two
  StepFor(1.0f);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NEAR(first[0], 0.65f, 2 * kFrame);
  EXPECT_NEAR(second[0], 0.85f, 2 * kFrame);
  // Five and five just use up the ten icons: none had landed when the second request came, and it
  // needed no new ones.
  EXPECT_EQ(Icons().ElementsPool().size(), 10u);
}

// With nothing to land, End calls back at once within the request, for zero and for a negative
// count alike, so a payment tied to it is not lost. Each calls once per landing and so not at all.
TEST_F(FlyingIcons, ARequestOfNoIconsShowsNothingYetIsStillOwedItsLastLanding) {
  std::vector<float> end, each;
  Icons().StartAnimElements(ElementUILogoType::Money, 0, {0, 0}, {0, 0}, Noting(end),
                            TriggeringActionType::End);
  Icons().StartAnimElements(ElementUILogoType::Money, -3, {0, 0}, {0, 0}, Noting(end),
                            TriggeringActionType::End);
  Icons().StartAnimElements(ElementUILogoType::Money, 0, {0, 0}, {0, 0}, Noting(each),
                            TriggeringActionType::Each);
  EXPECT_EQ(end.size(), 2u);
  StepFor(0.5f);
  EXPECT_EQ(end.size(), 2u);
  EXPECT_TRUE(each.empty());
  EXPECT_EQ(Shown(), 0);
}

TEST_F(FlyingIcons, CoinsPayExactlyOnceWhenTheLastOneLands) {
  Icons().StartAnimElements(
      ElementUILogoType::Money, 5, {0, 0}, {0, 0},
      [this] { engine.Module<engine::SignalBus>().Get<MoneyAddSignal>().Dispatch(10.0f); },
      TriggeringActionType::End);
  // 0.6 s is just before the last landing at 0.65 s, and the next 0.1 s step crosses it. The final
  // second would reveal a second payment.
  StepFor(0.6f);
  EXPECT_EQ(Balance(), 100);
  EXPECT_EQ(hud().Money()->text(), "100");
  StepFor(0.1f);
  EXPECT_EQ(Balance(), 110);
  EXPECT_EQ(hud().Money()->text(), "110");
  StepFor(1.0f);
  EXPECT_EQ(Balance(), 110);
}

TEST_F(FlyingIcons, NothingIsPaidWhenTheSceneEndsBeforeTheLastCoinLands) {
  int paid = 0;
  Icons().StartAnimElements(
      ElementUILogoType::Money, 5, {0, 0}, {0, 0},
      [this, &paid] {
        ++paid;
        engine.Module<engine::SignalBus>().Get<MoneyAddSignal>().Dispatch(10.0f);
      },
      TriggeringActionType::End);
  // At 0.5 s the fifth coin is in the air. The restart ends its flight, and the second that
  // follows runs well past the 0.65 s at which it would have landed.
  StepFor(0.5f);
  bootstrap().GameRestart(0);
  StepFor(1.0f);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Balance(), 100);  // the next day's record, loaded from the save
  // The store is checked as well as the live record, so a payment that had slipped into the save
  // would show too.
  auto saved = Morvane::SaveExtension::Load<Morvane::PlayerData>(prefs(), "saveKey", nullptr);
  EXPECT_EQ(Must(saved.get(), "stored record").Money, 100);
}

TEST_F(FlyingIcons, AnIconKindMissingFromTheTableStillFliesInTheTemplatesLookAndPays) {
  logos.clear();
  bootstrap().GameRestart(0);
  // Lets the restarted scene come up before its icon system is used.
  Step(2);
  engine::log::Capture log;
  std::vector<float> calls;
  Icons().StartAnimElements(ElementUILogoType::Money, 2, {0, 0}, {0, 0}, Noting(calls),
                            TriggeringActionType::End);
  // With the table empty, this sprite can only come from the template.
  EXPECT_EQ(Must(Icons().ElementsPool().front().Get(), "icon").sprite(), "coin");
  EXPECT_TRUE(
      log.Contains(engine::log::Level::Error,
                   "UIElementSystem: no sprite for logo type Money; the icons keep the template's look"));
  StepFor(0.5f);
  EXPECT_EQ(calls.size(), 1u);
}

// The callbacks run inside the call, before any frame: once for End and three times for Each, as
// if all three icons had landed. The pool stays empty, as there is no template to copy.
TEST_F(FlyingIcons, ARequestBeforeTheSystemHasMadeItsIconsLandsAtOnceUnseen) {
  // A second system outside every state never initialises, so it has no template.
  UIElementSystem& early = engine.scene().CreateGameObject("Early").AddComponent<UIElementSystem>();
  std::vector<float> end, each;
  early.StartAnimElements("coin", 3, {0, 0}, {0, 0}, Noting(end), TriggeringActionType::End);
  early.StartAnimElements("coin", 3, {0, 0}, {0, 0}, Noting(each), TriggeringActionType::Each);
  EXPECT_EQ(end.size(), 1u);
  EXPECT_EQ(each.size(), 3u);
  EXPECT_TRUE(early.ElementsPool().empty());
}

}  // namespace
}  // namespace uitest
