// Purchase zones over several days of play: which region each start opens, what a bought
// zone replays, what the officer sees, and what is stored.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PurchaseWorld.h"
#include "cameras/CameraSwitcherComponent.h"
#include "city/DataAreaBuy.h"
#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/log/LogCapture.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/signals/UpgradeLevelPlayerSignal.h"

namespace citytest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Arguments in the order of the stored fields; the tests turn the result into text with ToJson to
// plant a readable record.
DataAreaBuy Record(float price, int level, bool bought, float paid) {
  DataAreaBuy r;
  r.Price = price;
  r.LevelPlayer = level;
  r.IsBuy = bought;
  r.LastMoneyAdd = paid;
  return r;
}

class PurchaseDays : public PurchaseWorld {
 protected:
  // Throws when the component is missing, so a changed fixture fails with the object's name and
  // not through a null pointer.
  engine::VirtualCamera& Camera(const std::string& name) {
    auto* camera = Object("Cameras/" + name).GetComponent<engine::VirtualCamera>();
    if (!camera) throw std::logic_error(name + " has no virtual camera");
    return *camera;
  }
  RegionLevelComponent& Region(const std::string& name) {
    auto* region = Object(name).GetComponent<RegionLevelComponent>();
    if (!region) throw std::logic_error(name + " is not a region");
    return *region;
  }
  std::string PriceText(const std::string& zone) {
    return PartOf<engine::UIText>(zone, "Blocker/Unlocked/Price").text();
  }
  float RingFill(const std::string& zone) {
    return PartOf<engine::UIImage>(zone, "Blocker/Unlocked/Ring").fillAmount();
  }
};

// Bought zones replay their opening and announce their region again, but send no second "unlock".
// On day 2 Zone A replays and Zone B is new, so two regions are announced and one event is sent.
// On day 4 the officer has level 2 and Zone C follows.
TEST_F(PurchaseDays, EachStartOpensTheBoughtRegionsAndAtMostOneMoreWhoseLevelTheOfficerHas) {
  // Officer level at the start of the day, regions announced open that day, "unlock" events.
  struct Day {
    int level;
    std::vector<std::string> opened;
    std::vector<std::string> unlocks;
  };
  const std::vector<Day> days = {
      {1, {"Getto1"}, {"zone_name=Getto1"}},
      {1, {"Getto1", "Getto2"}, {"zone_name=Getto2"}},
      {1, {"Getto1", "Getto2"}, {}},  // Zone C waits for level 2; Zone D never read its record
      {2, {"Getto1", "Getto2", "Getto3"}, {"zone_name=Getto3"}},
      {2, {"Getto1", "Getto2", "Getto3"}, {}},
  };
  for (std::size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE("day " + std::to_string(i + 1));
    if (i == 0)
      FirstDay();
    else
      NextDay(days[i].level);
    // Longer than the two-second view of a new zone, so the return to the officer's camera is
    // already in the list when it is checked.
    Seconds(3.0f);
    EXPECT_THAT(opened, ElementsAreArray(days[i].opened));
    EXPECT_THAT(Unlocks(), ElementsAreArray(days[i].unlocks));
    // A day without a new zone goes straight to the officer's camera; a new zone is shown by the
    // region camera first.
    if (days[i].unlocks.empty())
      EXPECT_THAT(cameras, ElementsAre("Player"));
    else
      EXPECT_THAT(cameras, ElementsAre("BuyRegionTutorial", "Player"));
    // The lists and the recorded events outlive the scene, so they are emptied here or the next
    // day would be compared with this one's entries too.
    opened.clear();
    cameras.clear();
    analytics->Clear();
  }
}

TEST_F(PurchaseDays, TheFirstStartStoresEveryZonesRecordUnderItsRootNameAndTheUnlockedOneBought) {
  FirstDay();
  // After the first frame the record is stored but not yet bought; the free unlock follows within
  // the next 0.1 s. LastMoneyAdd stays 0 because nothing was paid.
  EXPECT_EQ(prefs().GetString("Zone A BUY"),
            R"({"Price":100,"LevelPlayer":1,"IsBuy":false,"LastMoneyAdd":0})");
  Seconds(0.1f);
  EXPECT_EQ(prefs().GetString("Zone A BUY"),
            R"({"Price":100,"LevelPlayer":1,"IsBuy":true,"LastMoneyAdd":0})");
  EXPECT_EQ(prefs().GetString("Zone B BUY"),
            R"({"Price":100,"LevelPlayer":1,"IsBuy":false,"LastMoneyAdd":0})");
  EXPECT_EQ(prefs().GetString("Zone C BUY"),
            R"({"Price":200,"LevelPlayer":2,"IsBuy":false,"LastMoneyAdd":0})");
}

TEST_F(PurchaseDays, TheUnlockedZoneIsShownFromTheRegionCameraForTwoSeconds) {
  FirstDay();
  Seconds(0.1f);
  EXPECT_THAT(cameras, ElementsAre("BuyRegionTutorial"));
  EXPECT_TRUE(Camera("CM Region").enabled());
  EXPECT_FALSE(Camera("CM Player").enabled());
  EXPECT_EQ(Camera("CM Region").follow.Get(), &Zone("Zone A").gameObject());
  EXPECT_EQ(Camera("CM Region").lookAt.Get(), &Zone("Zone A").gameObject());
  // Now 1.9 s after the first check's start, still inside the view. The 0.3 s below bring it to
  // 2.2 s, past its end.
  Seconds(1.8f);
  EXPECT_THAT(cameras, ElementsAre("BuyRegionTutorial"));
  Seconds(0.3f);
  EXPECT_THAT(cameras, ElementsAre("BuyRegionTutorial", "Player"));
  EXPECT_TRUE(Camera("CM Player").enabled());
  EXPECT_FALSE(Camera("CM Region").enabled());
}

// All three records are planted as bought before the first start, so no zone is left that this
// start could newly unlock. That separates the replay from a fresh purchase.
TEST_F(PurchaseDays, AZoneBoughtEarlierReplaysItsOpeningWithoutCameraViewOrAnalytics) {
  for (const char* key : {"Zone A BUY", "Zone B BUY", "Zone C BUY"})
    prefs().SetString(key, Record(100, 1, true, 0).ToJson());
  FirstDay();
  EXPECT_TRUE(Region("Getto1").IsOpen());
  EXPECT_FALSE(Shown("Zone A", "Blocker"));
  EXPECT_FALSE(Shown("Zone A", "Pad"));
  EXPECT_TRUE(Shown("Zone A", "Bought"));
  EXPECT_TRUE(PartOf<engine::Animator>("Zone A", "Bought/Unlock FX").IsInState("Unlock"));
  // Read directly after the first frame, before the delayed announcement is due.
  EXPECT_THAT(opened, IsEmpty());  // the region announces itself 0.05 s after the buy

  // The barricades fly up one after another, 0.07 s apart, and are gone when they arrive.
  const float start = Must(InZone("Zone A", "Barricades/Barricade 2"), "barricade").transform().position().y;
  Seconds(0.1f);
  EXPECT_THAT(opened, ElementsAre("Getto1", "Getto2", "Getto3"));
  // Barricade 0 is already on its way while Barricade 2, due after two gaps of 0.07 s, or 0.14 s,
  // has not moved. Exact equality is right for it, since nothing has touched its position yet.
  EXPECT_GT(Must(InZone("Zone A", "Barricades/Barricade 0"), "barricade").transform().position().y, start);
  EXPECT_EQ(Must(InZone("Zone A", "Barricades/Barricade 2"), "barricade").transform().position().y, start);
  // About 0.4 s in, the first barricade has arrived and is gone while the third, 0.14 s behind it,
  // still exists. At about 0.6 s that one is gone as well.
  Seconds(0.3f);
  EXPECT_EQ(InZone("Zone A", "Barricades/Barricade 0"), nullptr);
  EXPECT_NE(InZone("Zone A", "Barricades/Barricade 2"), nullptr);
  Seconds(0.2f);
  EXPECT_EQ(InZone("Zone A", "Barricades/Barricade 2"), nullptr);

  // The unlock animation is put away 4 s after it started.
  Seconds(3.3f);
  // The waits add up to 0.1 + 0.3 + 0.2 + 3.3 = 3.9 s, just before the end; the next 0.2 s pass
  // it.
  EXPECT_TRUE(Shown("Zone A", "Bought/Unlock FX"));
  Seconds(0.2f);
  EXPECT_FALSE(Shown("Zone A", "Bought/Unlock FX"));
  EXPECT_TRUE(Shown("Zone A", "Bought"));

  // No "BuyRegionTutorial" before it: replayed zones are not shown to the officer again.
  EXPECT_THAT(cameras, ElementsAre("Player"));
  EXPECT_THAT(Unlocks(), IsEmpty());
}

TEST_F(PurchaseDays, BuyingAZoneAgainInTheSameSceneOpensItsRegionOnce) {
  FirstDay();
  Seconds(0.1f);
  // Zone A was already bought by the start's own unlock, so this is the second purchase; the list
  // must still hold a single announcement.
  Zone("Zone A").ActionBuy();
  Seconds(0.1f);
  EXPECT_THAT(opened, ElementsAre("Getto1"));
}

TEST_F(PurchaseDays, ALevelUpShowsALockedZoneUnlockedAtOnceAndItsRegionOpensOnlyAtTheNextStart) {
  FirstDay();
  Seconds(0.1f);
  EXPECT_TRUE(Shown("Zone C", "Blocker/Locked"));
  EXPECT_FALSE(Shown("Zone C", "Blocker/Unlocked"));

  // The level is written first because the signal carries no value: whoever hears it has to find
  // the new level in the record.
  bootstrap().PlayerData()->LevelPlayer = 2;
  engine.Module<engine::SignalBus>().Get<UpgradeLevelPlayerSignal>().Dispatch();
  EXPECT_FALSE(Shown("Zone C", "Blocker/Locked"));
  EXPECT_TRUE(Shown("Zone C", "Blocker/Unlocked"));
  EXPECT_EQ(PriceText("Zone C"), "200");
  // Time enough for a delayed purchase to show itself. Being unlocked by level makes the zone
  // buyable but does not buy it.
  Seconds(3.0f);
  EXPECT_FALSE(Zone("Zone C").DataAreaBuy().IsBuy);
  EXPECT_FALSE(Region("Getto3").IsOpen());

  // A start opens at most one new zone, in level order. This one goes to Zone B, so Zone C has to
  // wait for the second restart although its level is already met.
  NextDay(2);  // Zone B comes first in the level
  Seconds(0.2f);
  EXPECT_FALSE(Region("Getto3").IsOpen());
  NextDay(2);
  Seconds(0.2f);
  EXPECT_TRUE(Region("Getto3").IsOpen());
}

TEST_F(PurchaseDays, TheBlockerCutsTheStreetOutOfTheMeshUntilItsZoneIsBought) {
  FirstDay();
  engine::NavMesh& mesh = engine.Module<engine::NavMesh>();
  engine::NavPath path;
  // Flushing first brings blocker changes into the mesh before the path is asked for; otherwise
  // the answer could describe the street as it was. A partial path means that the target cannot be
  // reached from x = 5.
  auto status = [&](float x) {
    mesh.FlushObstacles();
    return mesh.CalculatePath({5.0f, 0.0f, 0.0f}, {x, 0.0f, 0.0f}, path);
  };
  // This target lies in front of the first blocker and shows that the strip is walkable at all.
  EXPECT_EQ(status(10.0f), engine::NavPathStatus::Complete);
  EXPECT_EQ(status(30.0f), engine::NavPathStatus::Partial);  // Zone A's blocker at x = 20
  Seconds(0.1f);                                             // Zone A is bought
  EXPECT_EQ(status(30.0f), engine::NavPathStatus::Complete);
  EXPECT_EQ(status(50.0f), engine::NavPathStatus::Partial);  // Zone B's at x = 40 stays
}

// The zone's price tag and ring for what has been paid into it, as stored.
struct Payment {
  const char* name;
  float price;
  float paid;
  const char* text;
  float fill;
};

class PurchasePayments : public PurchaseDays, public ::testing::WithParamInterface<Payment> {};

TEST_P(PurchasePayments, ShowThePriceLeftAndTheShareAlreadyPaid) {
  const Payment& p = GetParam();
  // Zone B is used because the first start unlocks Zone A by itself, which would hide the tag. The
  // record keeps IsBuy false even in the fully paid row, so the tag still shows "0" beside a full
  // ring.
  prefs().SetString("Zone B BUY", Record(p.price, 1, false, p.paid).ToJson());
  FirstDay();
  EXPECT_TRUE(Shown("Zone B", "Blocker/Unlocked"));
  EXPECT_EQ(PriceText("Zone B"), p.text);
  EXPECT_FLOAT_EQ(RingFill("Zone B"), p.fill);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, PurchasePayments,
    ::testing::Values(Payment{"Part", 100, 40, "60", 0.4f}, Payment{"None", 150, 0, "150", 0.0f},
                      Payment{"Fraction", 100, 0.5f, "99.5", 0.005f}, Payment{"All", 100, 100, "0", 1.0f}),
    [](const ::testing::TestParamInfo<Payment>& row) { return std::string(row.param.name); });

// A stored text under a zone's key that is not a record, and how to put it there.
struct Unreadable {
  const char* name;
  std::string text;  // stored as a string; empty with asInteger
  bool asInteger = false;
};

class UnreadableRecords : public PurchaseDays, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableRecords, AreKeptAsideWithAWarningAndTheZoneStartsFromTheDesignersRecord) {
  const Unreadable& u = GetParam();
  if (u.asInteger)
    prefs().SetInt("Zone C BUY", 7);
  else
    prefs().SetString("Zone C BUY", u.text);
  // Opened before the start, because the warning is given while the zones read their records.
  engine::log::Capture capture;
  FirstDay();
  Seconds(0.1f);

  EXPECT_EQ(prefs().GetString("Zone C BUY"),
            R"({"Price":200,"LevelPlayer":2,"IsBuy":false,"LastMoneyAdd":0})");
  std::vector<std::string> aside;
  // The key's ending is left open, so the copy is found by its prefix; rfind from position 0
  // matches at the beginning alone. Exactly one copy is expected.
  for (const std::string& key : prefs().Keys())
    if (key.rfind("Zone C BUY.corrupt.", 0) == 0) aside.push_back(key);
  ASSERT_EQ(aside.size(), 1u);
  // The copy has to keep the original type and content, so the integer is read back as an integer
  // and a text is compared in full.
  if (u.asInteger)
    EXPECT_EQ(prefs().GetInt(aside[0]), 7);
  else
    EXPECT_EQ(prefs().GetString(aside[0]), u.text);
  bool warned = false;
  for (const engine::log::LogLine& line : capture.Lines(engine::log::Level::Warn))
    warned = warned || line.text.find("\"Zone C BUY\"") != std::string::npos;
  EXPECT_TRUE(warned);
  EXPECT_TRUE(Shown("Zone C", "Blocker/Locked"));
  // Some of the broken texts say that the zone is bought. None of that may be taken over: the
  // region stays closed, and Zone A's unlock goes on undisturbed.
  EXPECT_FALSE(Region("Getto3").IsOpen());
  EXPECT_THAT(Unlocks(), ElementsAre("zone_name=Getto1"));
}

// The rows fail at different points: syntax, a missing field, a field's type, sheer size (over a
// million spaces before the braces) and the stored value's type.
INSTANTIATE_TEST_SUITE_P(
    Stored, UnreadableRecords,
    ::testing::Values(Unreadable{"Empty", ""}, Unreadable{"NotJson", "IsBuy=true"},
                      Unreadable{"CutShort", R"({"Price":200,"LevelPlayer":2,"IsBuy":tr)"},
                      Unreadable{"MissingField", R"({"Price":200,"LevelPlayer":2,"IsBuy":true})"},
                      Unreadable{"WrongType",
                                 R"({"Price":"200","LevelPlayer":2,"IsBuy":true,"LastMoneyAdd":0})"},
                      Unreadable{"Huge", std::string(1 << 20, ' ') + "{}"}, Unreadable{"Integer", "", true}),
    [](const ::testing::TestParamInfo<Unreadable>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace citytest
