// Trigger zones on a small walkable town with the officer from his real template: what a
// zone says, in which order and on which channel.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "city/TriggerZoneComponent.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/ZoneTriggerSignal.h"
#include "support/OfficerWorld.h"

namespace citytest {
namespace {

using support::SetField;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Turns one report into a line such as "signal Prison Zone Prison Start". The listeners and the
// expectations both build their text here, so the two can be compared directly.
std::string Line(const char* channel, const std::string& zone, ZoneType type, TriggerStateType state) {
  return std::string(channel) + " " + zone + " " + std::string(engine::EnumName(type)) + " " +
         std::string(engine::EnumName(state));
}

// Both channels write into one shared list, which is what lets a test see that the signal comes
// before the zone's own event. Tests that care only about later reports clear the list first.
class TriggerZones : public support::OfficerWorld {
 protected:
  // Every report of every zone, in the order heard, on both channels.
  std::vector<std::string> heard;

  // Listening begins before a test makes its zones, so their Start reports are caught. A report
  // that carries no zone is written with "?" instead of being dropped.
  void SetUp() override {
    engine.Module<engine::SignalBus>().Get<ZoneTriggerSignal>().AddListener(
        [this](ZoneType type, TriggerStateType state, TriggerZoneComponent* zone) {
          heard.push_back(Line("signal", zone ? zone->gameObject().GetName() : "?", type, state));
        });
  }

  // A 2 x 2 m pad centred on (x, 0, z), listened to on its own event as well.
  TriggerZoneComponent& MakeZone(const std::string& name, ZoneType type, float x, float z) {
    engine::GameObject& go = engine.scene().CreateGameObject(name);
    go.transform().SetPosition({x, 0.0f, z});
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    // Half a metre up with a height of one metre, the box stands on the ground and reaches from y
    // = 0 to y = 1.
    box.center = {0.0f, 0.5f, 0.0f};
    box.size = {2.0f, 1.0f, 2.0f};
    auto& zone = go.AddComponent<TriggerZoneComponent>();
    // The type and the subscription below must be in place before the zone starts, because its
    // first report already carries the type and goes out on the event too.
    SetField(zone, "_zone", type);
    // The name is captured by value, since the handler is called long after this function's
    // argument is gone.
    zone.OnZoneTrigger.Subscribe(
        [this, name](ZoneType t, TriggerStateType s) { heard.push_back(Line("event", name, t, s)); });
    return zone;
  }

  // The officer ready to walk at his spawn spot (5, 0, 0), with nothing heard so far.
  PlayerFSM& Officer() {
    LaySmallTown();
    PlayerFSM& officer = SpawnOfficer();
    UntilReady();
    return officer;
  }
  // The number of frames is rounded down to whole ones. The two extra frames with the stick
  // released let contacts from the last step be reported before the test looks.
  void WalkNorthFor(float seconds) {
    Stick({0.0f, 1.0f});
    Frames(static_cast<int>(seconds / kFrame));
    Stick({0.0f, 0.0f});
    Frames(2);
  }
};

TEST_F(TriggerZones, AnnounceThemselvesOnceWhenTheyStartFirstOnTheSignal) {
  // Both zones are made between Begin and End, and the expected list has them start in the order
  // they were made.
  Begin();
  MakeZone("Prison Zone", ZoneType::Prison, -20.0f, 0.0f);
  MakeZone("Nameless Zone", ZoneType::None, -20.0f, 10.0f);
  End();
  // Far more frames than a start needs, so a zone that announced itself again would add lines and
  // break the exact match below.
  Frames(30);
  EXPECT_THAT(heard, ElementsAre(Line("signal", "Prison Zone", ZoneType::Prison, TriggerStateType::Start),
                                 Line("event", "Prison Zone", ZoneType::Prison, TriggerStateType::Start),
                                 Line("signal", "Nameless Zone", ZoneType::None, TriggerStateType::Start),
                                 Line("event", "Nameless Zone", ZoneType::None, TriggerStateType::Start)));
}

TEST_F(TriggerZones, OfficerWalkingAcrossIsOneEnterThenOneExitEachFirstOnTheSignal) {
  Officer();
  // The pad shares the officer's x of 5 and covers z from 3 to 5, so walking straight north from z
  // = 0 must cross it.
  MakeZone("Upgrade Zone", ZoneType::Upgrade, 5.0f, 4.0f);
  Frames(1);
  // The frame before this lets the zone announce its start; clearing now leaves only the contact
  // reports to compare.
  heard.clear();
  WalkNorthFor(1.6f);  // from z = 0 well past the pad's north edge at z = 5
  EXPECT_THAT(heard, ElementsAre(Line("signal", "Upgrade Zone", ZoneType::Upgrade, TriggerStateType::Enter),
                                 Line("event", "Upgrade Zone", ZoneType::Upgrade, TriggerStateType::Enter),
                                 Line("signal", "Upgrade Zone", ZoneType::Upgrade, TriggerStateType::Exit),
                                 Line("event", "Upgrade Zone", ZoneType::Upgrade, TriggerStateType::Exit)));
}

// The listener overwrites what it kept at every Start of the type, so with two upgrade pads the
// one that starts last remains. Comparing addresses proves that the signal carries the sending
// zone itself and not just its type.
TEST_F(TriggerZones, TheSignalNamesTheSendingZoneSoAListenerCanKeepTheLastOfAType) {
  TriggerZoneComponent* kept = nullptr;
  engine.Module<engine::SignalBus>().Get<ZoneTriggerSignal>().AddListener(
      [&kept](ZoneType type, TriggerStateType state, TriggerZoneComponent* zone) {
        if (type == ZoneType::Upgrade && state == TriggerStateType::Start) kept = zone;
      });
  Begin();
  MakeZone("Upgrade Pad A", ZoneType::Upgrade, -20.0f, 0.0f);
  TriggerZoneComponent& second = MakeZone("Upgrade Pad B", ZoneType::Upgrade, -20.0f, 10.0f);
  End();
  Frames(1);
  EXPECT_EQ(kept, &second);
}

TEST_F(TriggerZones, BodiesWithoutTheOfficersMachineNeverReport) {
  Officer();
  MakeZone("Prison Zone", ZoneType::Prison, -10.0f, 0.0f);
  // A criminal-like body: a kinematic capsule carried across the pad.
  engine::GameObject& body = engine.scene().CreateGameObject("Criminal");
  body.transform().SetPosition({-10.0f, 0.0f, -4.0f});
  auto& capsule = body.AddComponent<engine::CapsuleCollider>();
  capsule.isTrigger = true;
  capsule.center = {0.0f, 1.0f, 0.0f};
  body.AddComponent<engine::Rigidbody>().isKinematic = true;
  Frames(1);
  heard.clear();
  // Eighty steps of 0.1 m carry the body from z = -4 to about z = 4, right across the pad between
  // z = -1 and z = 1. The small steps keep it on the pad for many frames, so a contact could not
  // be skipped over.
  for (int i = 0; i < 80; ++i) {
    body.transform().Translate({0.0f, 0.0f, 0.1f});
    Frames(1);
  }
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TriggerZones, HidingAZoneUnderTheOfficerSendsNoExitAndNoSecondStart) {
  Officer();
  // Centred on the officer's spawn spot, so he is inside from the start and Enter follows Start
  // without a step taken.
  TriggerZoneComponent& zone = MakeZone("Working Day Zone", ZoneType::WorkingDay, 5.0f, 0.0f);
  Frames(3);
  ASSERT_THAT(heard,
              ElementsAre(Line("signal", "Working Day Zone", ZoneType::WorkingDay, TriggerStateType::Start),
                          Line("event", "Working Day Zone", ZoneType::WorkingDay, TriggerStateType::Start),
                          Line("signal", "Working Day Zone", ZoneType::WorkingDay, TriggerStateType::Enter),
                          Line("event", "Working Day Zone", ZoneType::WorkingDay, TriggerStateType::Enter)));
  heard.clear();
  zone.gameObject().SetActive(false);
  Frames(3);
  // Listeners therefore can't count on an Exit for every Enter: a zone hidden under the officer
  // just falls silent, and a second Enter may follow.
  EXPECT_THAT(heard, IsEmpty());
  zone.gameObject().SetActive(true);
  Frames(3);
  // Shown again around him: a fresh contact, no fresh announcement.
  EXPECT_THAT(heard,
              ElementsAre(Line("signal", "Working Day Zone", ZoneType::WorkingDay, TriggerStateType::Enter),
                          Line("event", "Working Day Zone", ZoneType::WorkingDay, TriggerStateType::Enter)));
}

}  // namespace
}  // namespace citytest
