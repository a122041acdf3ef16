// The onboarding of the shipped game: the first day's catch, prison and end of the day, the
// next day's upgrade, what each step waits for and what it shows; and the steps whose designer
// settings the shipped nodes do not use, begun on their own.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "cameras/CameraSwitcherComponent.h"
#include "city/BuyComponent.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/HPCharacter.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/InputModule.h"
#include "engine/log/LogCapture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/CameraSwitcherSignal.h"
#include "framework/signals/UpgradeS.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "support/ShippedDay.h"
#include "tutorial/DataBaseTutorial.h"
#include "tutorial/LookAtTargetComponent.h"
#include "tutorial/TutorialSystem.h"
#include "tutorial/steps/AttackEnemyStep.h"
#include "tutorial/steps/BuyRegionStep.h"
#include "tutorial/steps/FinishWorkingDayStep.h"
#include "tutorial/steps/SendToJailStep.h"
#include "tutorial/steps/TestStep1.h"
#include "tutorial/steps/TestStep2.h"
#include "tutorial/steps/TestStep3.h"
#include "tutorial/steps/UpgradeStep.h"

namespace tutorialtest {
namespace {

using namespace Snippets::Tutorial;
using engine::log::Level;
using testing::ElementsAre;

// Launches the shipped scene on a prepared store, then plays the onboarding by raising zone,
// damage and purchase events directly and reading back the current step, the arrow, the stored
// progress and the custom analytics. LaunchWith decides where the runner starts: at the catch, at
// the upgrade lesson or past both nodes. Within the first day the order is fixed, since the prison
// zone counts for the step that follows the catch. Steps tried on their own are begun by hand
// after a launch with both nodes done, so the runner has no current step reacting to the same
// events.
constexpr const char* kFirstDayDone = R"({"CompletedNodes":["TutorialFirstDay"]})";
// Serves both as input to a launch and as the expected stored text. The comparison is of whole
// strings, so node order and spacing matter.
constexpr const char* kAllDone = R"({"CompletedNodes":["TutorialFirstDay","TutorialUpgrade"]})";

class TutorialSteps : public support::ShippedDay {
 protected:
  // The scene goes before the steps begun on their own, which still listen to its zones.
  ~TutorialSteps() override { engine.scene().Clear(); }

  // A launch on a store holding `finished` (nothing when null) and a record with `money`.
  void LaunchWith(const char* finished, std::int32_t coins = 25, std::int32_t level = 1) {
    // With null the key is left unwritten, which is what a first launch finds.
    if (finished) prefs().SetString("TutorialDataController", finished);
    Morvane::PlayerData saved;
    // The flag is true for a returning player, so it is set exactly when some progress is stored.
    saved.IsFirstOpenGame = finished != nullptr;
    saved.Money = coins;
    saved.LevelPlayer = level;
    Launch(saved);
  }

  TutorialSystem& Runner() const {
    return Must(engine.scene().FindObjectOfType<TutorialSystem>(), "tutorial");
  }
  DataBaseTutorial& Database() const { return Must(DataBaseTutorial::Instance(engine), "tutorial database"); }
  LookAtTargetComponent& Arrow() const { return Must(Database().Arrow(), "arrow"); }
  bool ArrowShown() const { return Arrow().gameObject().activeSelf(); }
  // A finished tutorial has a null current step; the cast of null gives null, so this answers
  // false for it instead of failing.
  template <class S>
  bool Current() const {
    return dynamic_cast<S*>(Runner().CurrentStep()) != nullptr;
  }
  // The conditional passes null on when the zone is not found, so both a missing zone and a
  // missing component are reported by Must under the zone's name.
  TriggerZoneComponent& Zone(const char* name) const {
    engine::Transform* zone = Must(engine.scene().Find("Zones"), "zones").transform().Find(name);
    return Must(zone ? zone->gameObject().GetComponent<TriggerZoneComponent>() : nullptr, name);
  }
  // The custom analytics events sent, as "name" or "name step_number=N step_name=X".
  std::vector<std::string> Custom(const std::string& prefix = "tutorial") const {
    std::vector<std::string> out;
    for (const engine::AnalyticsEvent& e : analytics->Events()) {
      // rfind with position 0 can match at the very start alone, so this is a prefix test:
      // "tutorial" accepts both "tutorial" and "tutorial_started".
      if (e.kind != engine::AnalyticsKind::Custom || e.name.rfind(prefix, 0) != 0) continue;
      std::string line = e.name;
      // Parameters are joined in the order the event holds them, so the expected strings, with
      // step_number before step_name, also fix that order.
      for (const auto& [key, value] : e.params) line += " " + key + "=" + value;
      out.push_back(line);
    }
    return out;
  }

  // The first day up to the catch step's set-up: its criminal chosen and standing still.
  EnemyBaseFSM& UntilTheCriminalIsChosen() {
    // The arrow getting a target is the sign that a criminal was chosen. The limit of 120 frames
    // keeps a launch that chooses none from looping forever.
    for (int frame = 0; frame < 120 && !Arrow().Target(); ++frame) Frames(1);
    // A cast to a reference throws std::bad_cast if another step is current, so this has to be
    // called while the catch is still going on.
    return Must(dynamic_cast<AttackEnemyStep&>(*Runner().CurrentStep()).Enemy(), "tutorial criminal");
  }
  // Read from the navigation agent, where 0 means the criminal is being held in place.
  static float Speed(const EnemyBaseFSM& enemy) { return Must(enemy.Agent(), "agent").speed; }
  // The catch and the prison, as the officer's blow and the prison zone report them.
  void CatchAndJail() {
    // The blow comes first because it completes the catch and makes the jail step current; the
    // zone event then completes that one. Nobody walks anywhere: both events are raised directly.
    EnemyBaseFSM& enemy = UntilTheCriminalIsChosen();
    Must(enemy.HPCharacter(), "hp").Damage(1.0f);
    Zone("Prison Zone").SendEvents(TriggerStateType::Enter);
  }

  template <class S>
  S& Standalone() {
    // The list owns the step from here on. The returned reference stays good when more steps are
    // added, since growing the vector moves the pointers and not the steps.
    S* step = new S;
    standalone_.emplace_back(step);
    return *step;
  }

 private:
  // Being a member of the derived fixture, this list is destroyed before the engine in the base
  // class. That is why the destructor clears the scene in its body, while the steps still exist.
  std::vector<std::shared_ptr<TutorialStep>> standalone_;
};

TEST_F(TutorialSteps, AFirstLaunchBeginsTheCatchWithTheUpgradePadAndThePointerOutOfTheWay) {
  LaunchWith(nullptr);
  EXPECT_TRUE(Current<AttackEnemyStep>());
  // Launching sends the start event alone; a step's own event follows when that step completes.
  EXPECT_THAT(Custom(), ElementsAre("tutorial_started"));
  EXPECT_FALSE(Zone("Upgrade Zone").gameObject().activeSelf());
  EXPECT_FALSE(Must(hud().TrackingUI(), "pointer").gameObject().activeSelf());
  // The database the steps point with: the station's zones, the pads and two purchase zones.
  EXPECT_EQ(Database().JailZone(), &Zone("Prison Zone"));
  EXPECT_EQ(Database().WorkingDayZone(), &Zone("Working Day Zone"));
  EXPECT_EQ(Database().UpgradeZone(), &Zone("Upgrade Zone"));
  ASSERT_EQ(Database().BuyRegions().size(), 2u);
  auto rootName = [](const engine::Handle<BuyComponent>& zone) {
    return Must(Must(zone.Get(), "zone").RootObject(), "root").GetName();
  };
  // The order counts as well as the content: the region step's test takes entry 0 to be Getto2's
  // zone.
  EXPECT_EQ(rootName(Database().BuyRegions()[0]), "Zone Getto2");
  EXPECT_EQ(rootName(Database().BuyRegions()[1]), "Zone City1");
  // The arrow came with the officer and left him.
  EXPECT_EQ(Arrow().RootObject(), &Must(game().PlayerData.Get(), "officer").gameObject());
  // A null parent puts the arrow at the top of the scene, so it no longer moves with the officer,
  // although RootObject still names him.
  EXPECT_EQ(Arrow().transform().parent(), nullptr);
}

TEST_F(TutorialSteps, TheCatchFellsItsCriminalWithOneBlowAndLetsItWalkASecondLaterJustBelowTheOfficersPace) {
  LaunchWith(nullptr);
  EnemyBaseFSM& enemy = UntilTheCriminalIsChosen();
  EXPECT_EQ(enemy.RegionThisEnemy(), RegionType::Getto1);
  EXPECT_EQ(Arrow().Target(), &enemy.gameObject());
  // With 1 hit point left, the blow of 1.0 further down is just enough to bring it to zero.
  EXPECT_FLOAT_EQ(Must(enemy.HPCharacter(), "hp").HP(), 1.0f);
  // In the frame of the choice the agent still has its walking speed, so one more frame has to run
  // before 0 can be expected.
  EXPECT_GT(Speed(enemy), 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(Speed(enemy), 0.0f);  // from the next frame on it stands still
  RunFor(2.0f);
  EXPECT_FLOAT_EQ(Speed(enemy), 0.0f);

  // The weakest blow there is, an empty charge's, is enough.
  Must(enemy.HPCharacter(), "hp").Damage(1.0f);
  EXPECT_TRUE(Current<SendToJailStep>());
  EXPECT_THAT(Custom(), ElementsAre("tutorial_started", "tutorial step_number=1 step_name=catch_criminal"));
  EXPECT_EQ(Arrow().Target(), &Zone("Prison Zone").gameObject());
  // The two runs bracket the one-second hold: still at 0.9 s, walking at 1.05 s. The jail step is
  // already current by then, so the release has to work after the catch step has completed.
  RunFor(0.9f);
  EXPECT_FLOAT_EQ(Speed(enemy), 0.0f);
  RunFor(0.15f);
  const PlayerFSM& fsm = Must(Must(game().PlayerData.Get(), "officer").PlayerFSM(), "officer's machine");
  const float officer = Must(fsm.Agent(), "agent").speed;
  // The expected pace is worked out from the officer's current agent speed, so the test holds
  // whatever speed he starts with.
  EXPECT_FLOAT_EQ(Speed(enemy), officer - AttackEnemyStep::SPEED_BELOW_OFFICER);
}

// The parameter is the zone event to raise, so entering and leaving the prison are checked by the
// same body.
class TutorialPrison : public TutorialSteps, public testing::WithParamInterface<TriggerStateType> {};

TEST_P(TutorialPrison, StepsOnOrOffThePrisonZoneFinishTheJailStep) {
  LaunchWith(nullptr);
  EnemyBaseFSM& enemy = UntilTheCriminalIsChosen();
  Must(enemy.HPCharacter(), "hp").Damage(1.0f);
  Zone("Working Day Zone").SendEvents(GetParam());  // another zone is no prison
  EXPECT_TRUE(Current<SendToJailStep>());
  Zone("Prison Zone").SendEvents(GetParam());
  EXPECT_TRUE(Current<FinishWorkingDayStep>());
  // The start and catch events come earlier in the list, so the last entry is the one to look at.
  EXPECT_EQ(Custom().back(), "tutorial step_number=2 step_name=prison");
}

// The lambda names each case after its enum value, which keeps test names readable and within the
// characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(Zone, TutorialPrison,
                         testing::Values(TriggerStateType::Enter, TriggerStateType::Exit),
                         [](const auto& p) { return std::string(engine::EnumName(p.param)); });

TEST_F(TutorialSteps, TheEndOfTheDayIsShownOnceThePlanIsMetAndStandingOnThePadFinishesTheFirstDayOnce) {
  LaunchWith(nullptr);
  CatchAndJail();
  EXPECT_FALSE(ArrowShown());
  // Target and visibility are separate: the arrow already points at the pad while it is still
  // hidden.
  EXPECT_EQ(Arrow().Target(), &Zone("Working Day Zone").gameObject());
  const std::int32_t plan = player().TargetCoughtCriminals;
  // With a plan of 1 the next call would jail nobody, and the check that the arrow stays hidden
  // just short of the plan would prove nothing.
  ASSERT_GT(plan, 1);
  // The zone event in CatchAndJail does not count towards the plan. With a plan of 3, two arrests
  // here leave the arrow hidden and the third shows it.
  Jail(plan - 1);
  Frames(1);
  EXPECT_FALSE(ArrowShown());
  Jail(1);
  Frames(1);
  EXPECT_TRUE(ArrowShown());

  // Capturing starts before the walk, because the completion is logged during it.
  engine::log::Capture capture;
  WalkOntoPad();
  EXPECT_EQ(prefs().GetString("TutorialDataController"), kFirstDayDone);
  EXPECT_TRUE(capture.Contains(Level::Info, "Node with key: TutorialFirstDay completed"));
  EXPECT_EQ(Custom().back(), "tutorial step_number=3 step_name=finish_day");
  // The next node begins at once; it waits for the next day's scene to be of use.
  EXPECT_TRUE(Current<UpgradeStep>());
  WalkOffPad();
  WalkOntoPad();
  // The whole list is counted instead of looking at the last entry, so a repeated finish_day event
  // would be found wherever it stood.
  std::vector<std::string> finished = Custom("tutorial");
  EXPECT_EQ(std::count(finished.begin(), finished.end(), "tutorial step_number=3 step_name=finish_day"), 1);
}

TEST_F(TutorialSteps, OnTheNextDayOnlyALevelOfCapacityFinishesTheUpgradeLesson) {
  // One stored node makes the runner skip the first day and begin at the upgrade step.
  LaunchWith(kFirstDayDone, 1000);
  ASSERT_TRUE(Current<UpgradeStep>());
  engine::GameObject& backdrop = Must(hud().BlackBackgroundUpgrade(), "lesson backdrop");
  // Dispatches the purchase signal itself, so the lesson is tested without the shop's screens.
  auto buy = [&](UpgradeType type) { engine.Module<engine::SignalBus>().Get<UpgradeS>().Dispatch(type); };
  buy(UpgradeType::Stack);  // before the lesson has set up, a purchase is just a purchase
  EXPECT_TRUE(Current<UpgradeStep>());
  // The extra 0.05 s carries the run past the set-up delay, so the check does not hang on the
  // exact frame.
  RunFor(UpgradeStep::DELAY_SET_UP + 0.05f);
  EXPECT_TRUE(backdrop.activeSelf());
  EXPECT_EQ(Arrow().Target(), &Zone("Upgrade Zone").gameObject());
  EXPECT_TRUE(Zone("Upgrade Zone").gameObject().activeSelf());

  engine::log::Capture capture;
  // Two other upgrades come first to show that the type of purchase decides, not the mere fact of
  // one.
  buy(UpgradeType::Speed);
  buy(UpgradeType::ImpactForce);
  EXPECT_TRUE(Current<UpgradeStep>());
  buy(UpgradeType::Stack);
  EXPECT_EQ(prefs().GetString("TutorialDataController"), kAllDone);
  EXPECT_FALSE(backdrop.activeSelf());
  EXPECT_FALSE(ArrowShown());
  // With both nodes done there is no step left to drive, so the runner no longer asks for updates.
  EXPECT_FALSE(Runner().ShouldUpdate());
  EXPECT_TRUE(capture.Contains(Level::Info, "Node with key: TutorialUpgrade completed"));
  EXPECT_TRUE(capture.Contains(Level::Info, "Tutorial passed"));
  // There is no tutorial_started here, since this launch resumes stored progress. The step number
  // continues from the first day's three instead of starting at 1 again.
  EXPECT_THAT(Custom(), ElementsAre("tutorial step_number=4 step_name=upgrade", "tutorial_completed"));
}

TEST_F(TutorialSteps, ALaunchAfterTheTutorialShowsNoneOfIt) {
  // Created before the launch because the "Tutorial passed" line is written while launching.
  engine::log::Capture capture;
  LaunchWith(kAllDone);
  RunFor(1.5f);
  EXPECT_TRUE(capture.Contains(Level::Info, "Tutorial passed"));
  for (const engine::log::LogLine& line : capture.Lines(Level::Info))
    EXPECT_EQ(line.text.rfind("Tutorial step", 0), std::string::npos) << line.text;
  EXPECT_EQ(Runner().CurrentStep(), nullptr);
  EXPECT_FALSE(ArrowShown());
  // The pad hidden on a first launch must be usable here, as no lesson is left to bring it back.
  EXPECT_TRUE(Zone("Upgrade Zone").gameObject().activeSelf());
  EXPECT_TRUE(Custom().empty());
  EXPECT_EQ(prefs().GetString("TutorialDataController"), kAllDone);
}

// The parameter is the value of the designers' _completingStep setting.
class TutorialEndOfDayPad : public TutorialSteps, public testing::WithParamInterface<bool> {};

TEST_P(TutorialEndOfDayPad, FinishesTheStepOnlyWhenTheDesignersLetIt) {
  LaunchWith(kAllDone);
  auto& step = Standalone<FinishWorkingDayStep>();
  // Set before Begin, so the step has the setting whenever it reads it.
  support::SetField(step, "_completingStep", GetParam());
  int completed = 0;
  step.CompleteEvent.Subscribe(engine::Event<>::Handler([&] { ++completed; }));
  step.Begin(Runner());
  Zone("Working Day Zone").SendEvents(TriggerStateType::Enter);
  EXPECT_EQ(completed, GetParam() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Completing, TutorialEndOfDayPad, testing::Bool(),
                         [](const auto& p) { return p.param ? "Set" : "NotSet"; });

// A starting record that misses one of the two conditions. Against level 2 and price 200, 1000
// coins at level 1 fail on level, and 100 coins at level 2 fail on money.
struct Purse {
  const char* name;
  std::int32_t money;
  std::int32_t level;
};

class TutorialRegion : public TutorialSteps, public testing::WithParamInterface<Purse> {};

// The first purchase zone of the database is Getto2's: level 2, price 200.
TEST_P(TutorialRegion, WaitsWhileLevelOrMoneyFallShortThenShowsTheZoneForTwoSeconds) {
  LaunchWith(kAllDone, GetParam().money, GetParam().level);
  RunFor(2.5f);  // the day's own unlock has been shown
  std::vector<CameraType> cameras;
  // Subscribed after the 2.5 s run, so camera changes from the launch itself stay out of the list
  // and it can be expected to be empty.
  engine.Module<engine::SignalBus>().Get<CameraSwitcherSignal>().AddListener(
      [&](CameraType type) { cameras.push_back(type); }, -10);
  auto& step = Standalone<BuyRegionStep>();
  int completed = 0;
  step.CompleteEvent.Subscribe(engine::Event<>::Handler([&] { ++completed; }));
  // The arrow is hidden after a launch with everything done. Showing it first makes the next check
  // prove that Begin hides it.
  Arrow().gameObject().SetActive(true);
  step.Begin(Runner());
  EXPECT_FALSE(ArrowShown());
  EXPECT_FALSE(Arrow().enabled());
  RunFor(3.0f);
  EXPECT_TRUE(cameras.empty());

  // Exactly the level and price required, so both comparisons have to accept equality.
  player().LevelPlayer = 2;
  player().Money = 200;
  Frames(2);
  ASSERT_THAT(cameras, ElementsAre(CameraType::BuyRegionTutorial));
  const BuyComponent& getto2 = Must(Database().BuyRegions()[0].Get(), "Getto2's zone");
  for (const auto& handle : game().Cameras) {
    CameraSwitcherComponent* camera = handle.Get();
    // Empty handles and the other cameras are passed over; the view for this step must follow the
    // pad's own object.
    if (!camera || camera->CameraType() != CameraType::BuyRegionTutorial) continue;
    EXPECT_EQ(Must(camera->VirtualCamera(), "view").follow, &Must(getto2.TriggerZone(), "pad").gameObject());
  }
  // Brackets the showing time: not complete 0.1 s before its end, complete about 0.1 s after it.
  // The two frames already run fit within that margin.
  RunFor(BuyRegionStep::SHOW_TIME - 0.1f);
  EXPECT_EQ(completed, 0);
  RunFor(0.2f);
  EXPECT_EQ(completed, 1);
  // Completing also hands the view back to the player's camera.
  EXPECT_THAT(cameras, ElementsAre(CameraType::BuyRegionTutorial, CameraType::Player));
}

INSTANTIATE_TEST_SUITE_P(Purses, TutorialRegion,
                         testing::Values(Purse{"MoneyButTooLowALevel", 1000, 1},
                                         Purse{"LevelButTooPoor", 100, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

// One case for each test step: make builds it, and held is a pointer to member that picks the
// button it answers to.
struct Button {
  const char* name;
  std::shared_ptr<TutorialStep> (*make)();
  bool engine::HeldButtons::*held;
};

class TutorialTestSteps : public TutorialSteps, public testing::WithParamInterface<Button> {};

TEST_P(TutorialTestSteps, FinishWhileTheirButtonIsHeld) {
  LaunchWith(kAllDone);
  const std::shared_ptr<TutorialStep> made = GetParam().make();
  TutorialStep& step = Must(made.get(), "test step");
  int completed = 0;
  step.CompleteEvent.Subscribe(engine::Event<>::Handler([&] { ++completed; }));
  step.Begin(Runner());
  engine::HeldButtons& buttons = engine.Module<engine::InputModule>().buttons();
  // Every other button held: it stays.
  buttons = {true, true, true};
  // With the other buttons held and just this one released, a step listening to the wrong button
  // would complete here and fail the test.
  buttons.*GetParam().held = false;
  // Called by hand, because the step is not the runner's current one and gets no updates from it.
  step.OnUpdate();
  EXPECT_EQ(completed, 0);
  buttons.*GetParam().held = true;
  step.OnUpdate();
  EXPECT_EQ(completed, 1);
}

// The lambdas capture nothing, so they convert to the plain function pointer in Button; the
// explicit shared_ptr to the base gives them its return type.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialTestSteps,
    testing::Values(Button{"PrimaryPointer",
                           [] { return std::shared_ptr<TutorialStep>(std::make_shared<TestStep1>()); },
                           &engine::HeldButtons::primaryPointer},
                    Button{"SecondaryPointer",
                           [] { return std::shared_ptr<TutorialStep>(std::make_shared<TestStep2>()); },
                           &engine::HeldButtons::secondaryPointer},
                    Button{"Space",
                           [] { return std::shared_ptr<TutorialStep>(std::make_shared<TestStep3>()); },
                           &engine::HeldButtons::space}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tutorialtest
