// The tutorial engine: nodes played in order step after step, the finished ones stored as
// compact JSON and logged, a later launch picking up where the last one left off, and a
// stored text that is not the record kept aside.
#include <gmock/gmock.h>

#include "TutorialRunner.h"
#include "engine/log/LogCapture.h"

namespace tutorialtest {
namespace {

using engine::log::Level;
using testing::ElementsAre;

// Plays two nodes, A with three steps and B with one. A scripted step ends when the test calls its
// Finish, and it counts how often it was begun, updated and completed.
class TutorialEngine : public TutorialRunner {};

TEST_F(TutorialEngine, AFreshInstallBeginsTheFirstNodeAtStepZero) {
  engine::log::Capture capture;
  auto& runner = Launch();
  EXPECT_EQ(runner.Node(), &Node("A"));
  EXPECT_EQ(runner.StepIndex(), 0);
  EXPECT_EQ(Step("A", 0).begun, 1);
  EXPECT_TRUE(runner.ShouldUpdate());
  // The log names a step by its type, so all the steps here give the same text.
  EXPECT_TRUE(capture.Contains(Level::Info, "Tutorial step ScriptedStep begins"));
  // Nothing is stored before a node is finished.
  EXPECT_FALSE(prefs().HasKey("TutorialDataController"));
  EXPECT_TRUE(ArrowShown());
}

TEST_F(TutorialEngine, NodesFinishInOrderAndTheStoreHoldsTheirKeysAsCompactJsonInThatOrder) {
  engine::log::Capture capture;
  auto& runner = Launch();
  std::vector<std::string> begun;
  // Subscribed after Launch, so the beginning of A's first step is not heard. The entries expected
  // below are A's second and third steps and then B0.
  runner.OnStepBegin.Subscribe(engine::Event<Snippets::Tutorial::TutorialStep*>::Handler(
      [&](Snippets::Tutorial::TutorialStep* s) { begun.push_back(s == &Step("B", 0) ? "B0" : "A"); }));

  Step("A", 0).Finish();
  Step("A", 1).Finish();
  EXPECT_EQ(runner.StepIndex(), 2);
  // Two of the three steps are done, yet nothing is stored: progress is kept per node, not per
  // step.
  EXPECT_FALSE(prefs().HasKey("TutorialDataController"));
  Step("A", 2).Finish();
  EXPECT_EQ(Stored(), R"({"CompletedNodes":["A"]})");
  EXPECT_EQ(runner.Node(), &Node("B"));
  EXPECT_EQ(runner.StepIndex(), 0);
  EXPECT_EQ(Step("B", 0).begun, 1);

  Step("B", 0).Finish();
  EXPECT_EQ(Stored(), R"({"CompletedNodes":["A","B"]})");
  EXPECT_THAT(begun, ElementsAre("A", "A", "B0"));
  // With no node left the runner asks for no more updates and the arrow is hidden.
  EXPECT_FALSE(runner.ShouldUpdate());
  EXPECT_FALSE(ArrowShown());

  std::vector<std::string> progress;
  // Step messages are logged at the same level, so only the node lines and the closing line are
  // picked out before the order is compared.
  for (const engine::log::LogLine& line : capture.Lines(Level::Info))
    if (line.text.rfind("Node with key:", 0) == 0 || line.text == "Tutorial passed")
      progress.push_back(line.text);
  EXPECT_THAT(progress,
              ElementsAre("Node with key: A completed", "Node with key: B completed", "Tutorial passed"));
  EXPECT_TRUE(capture.Contains(Level::Info, "Tutorial step ScriptedStep completed"));
}

TEST_F(TutorialEngine, AStepCompletesWithinItsOwnCallAndTheNodeIsSavedBeforeTheNextStepBegins) {
  auto& runner = Launch();
  Step("A", 0).Finish();
  Step("A", 1).Finish();
  // The handler copies the store at the moment the next step begins. It is subscribed when only
  // A's last step is left, so the one beginning it hears is B's. If the save came after that, the
  // copy would lack A and the comparison below would fail.
  std::string storedWhenBBegan;
  runner.OnStepBegin.Subscribe(engine::Event<Snippets::Tutorial::TutorialStep*>::Handler(
      [&](Snippets::Tutorial::TutorialStep*) { storedWhenBBegan = Stored(); }));
  Step("A", 2).Finish();
  EXPECT_EQ(Step("A", 2).completed, 1);
  EXPECT_EQ(storedWhenBBegan, R"({"CompletedNodes":["A"]})");
}

TEST_F(TutorialEngine, OnlyTheCurrentStepIsTickedAndOnlyWhileItRuns) {
  auto& runner = Launch();
  Frames(3);
  // Exactly one update per frame; the count of 3 also shows that Launch itself adds none.
  EXPECT_EQ(Step("A", 0).updates, 3);
  Step("A", 0).Finish();
  Frames(2);
  // The finished step keeps its count of 3 while the next one collects the 2 new frames.
  EXPECT_EQ(Step("A", 0).updates, 3);
  EXPECT_EQ(Step("A", 1).updates, 2);
  // A step that is no longer current is not heard: completing it again moves nothing on.
  Step("A", 0).Finish();
  EXPECT_EQ(runner.StepIndex(), 1);
}

TEST_F(TutorialEngine, WithOnlyTheLaterNodeStoredTheEarlierIsPlayedAndThenTheTutorialIsPassed) {
  // A record that the normal order cannot produce: B is done and A is not. The runner has to look
  // for the first unfinished node rather than count the finished ones.
  prefs().SetString("TutorialDataController", R"({"CompletedNodes":["B"]})");
  engine::log::Capture capture;
  auto& runner = Launch();
  EXPECT_EQ(runner.Node(), &Node("A"));
  for (std::size_t i = 0; i < 3; ++i) Step("A", i).Finish();
  // A new key goes to the end, so the stored list shows the order of finishing and not the order
  // of the nodes.
  EXPECT_EQ(Stored(), R"({"CompletedNodes":["B","A"]})");
  EXPECT_TRUE(capture.Contains(Level::Info, "Tutorial passed"));
  EXPECT_FALSE(ArrowShown());
  // B counts as done from the stored record, so finishing A ends the tutorial without beginning B.
  EXPECT_EQ(Step("B", 0).begun, 0);
}

TEST_F(TutorialEngine, ALaunchAfterEveryNodeIsFinishedShowsNoTutorial) {
  prefs().SetString("TutorialDataController", R"({"CompletedNodes":["A","B"]})");
  engine::log::Capture capture;
  auto& runner = Launch();
  EXPECT_TRUE(capture.Contains(Level::Info, "Tutorial passed"));
  EXPECT_FALSE(ArrowShown());
  EXPECT_FALSE(runner.ShouldUpdate());
  EXPECT_EQ(runner.CurrentStep(), nullptr);
  EXPECT_EQ(Step("A", 0).begun, 0);
  // Passing over finished nodes must leave the stored record unchanged.
  EXPECT_EQ(Stored(), R"({"CompletedNodes":["A","B"]})");
}

TEST_F(TutorialEngine, QuittingMidNodeBeginsThatNodeAgainAtStepZero) {
  auto& first = Launch();
  Step("A", 0).Finish();
  Step("A", 1).Finish();
  // The first run ends with two of A's three steps done, so nothing has been stored.
  EndDay(first);
  // The step the old runner was on is no longer heard by it.
  Step("A", 2).Finish();
  // Had the old runner still been listening, that third step would have completed A and stored it.
  EXPECT_FALSE(prefs().HasKey("TutorialDataController"));

  auto& second = Launch();
  EXPECT_EQ(second.Node(), &Node("A"));
  EXPECT_EQ(second.StepIndex(), 0);
  // The count covers both launches, because the same step objects serve the second runner: once
  // for each.
  EXPECT_EQ(Step("A", 0).begun, 2);
  for (std::size_t i = 0; i < 3; ++i) Step("A", i).Finish();
  EXPECT_EQ(Stored(), R"({"CompletedNodes":["A"]})");
  EXPECT_EQ(second.Node(), &Node("B"));
}

// A stored text under the tutorial's key that is not the record, and how to put it there.
struct Unreadable {
  const char* name;
  std::string text;
  // When set, `text` is ignored and the integer 3 is stored under the key instead, so that the
  // kind of the value is wrong and not just its content.
  bool asInteger = false;
};

class TutorialUnreadable : public TutorialRunner, public testing::WithParamInterface<Unreadable> {};

TEST_P(TutorialUnreadable, IsKeptAsideWithAWarningAndTheTutorialStartsFresh) {
  const Unreadable& u = GetParam();
  if (u.asInteger)
    prefs().SetInt("TutorialDataController", 3);
  else
    prefs().SetString("TutorialDataController", u.text);
  engine::log::Capture capture;
  auto& runner = Launch();

  EXPECT_EQ(runner.Node(), &Node("A"));
  EXPECT_EQ(Step("A", 0).begun, 1);
  // The key is already free after the launch, before any node is finished: the bad value was
  // moved, not copied.
  EXPECT_FALSE(prefs().HasKey("TutorialDataController"));
  std::vector<std::string> aside;
  // The rest of the backup key is not fixed here, so it is found by its prefix; exactly one backup
  // is expected.
  for (const std::string& key : prefs().Keys())
    if (key.rfind("TutorialDataController.corrupt.", 0) == 0) aside.push_back(key);
  ASSERT_EQ(aside.size(), 1u);
  // The backup has to keep the kind of the value as well as its content, so an integer is read
  // back as an integer.
  if (u.asInteger)
    EXPECT_EQ(prefs().GetInt(aside[0]), 3);
  else
    EXPECT_EQ(prefs().GetString(aside[0]), u.text);
  bool warned = false;
  // One warning is enough, but it must name the key in quotes.
  for (const engine::log::LogLine& line : capture.Lines(Level::Warn))
    warned = warned || line.text.find("\"TutorialDataController\"") != std::string::npos;
  EXPECT_TRUE(warned);

  // Playing on shows that the freed key takes a new record holding nothing of the old one.
  for (std::size_t i = 0; i < 3; ++i) Step("A", i).Finish();
  EXPECT_EQ(Stored(), R"({"CompletedNodes":["A"]})");
}

// The rows run from no JSON at all, through JSON of the wrong shape, to a value of another kind. A
// missing list and an unknown extra field are refused too, so the record has to match exactly.
// "Huge" is 1,048,576 spaces followed by an empty object. The names become part of the test names,
// which allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stored, TutorialUnreadable,
    testing::Values(Unreadable{"Empty", ""}, Unreadable{"NotJson", "CompletedNodes=A"},
                    Unreadable{"CutShort", R"({"CompletedNodes":["A")"}, Unreadable{"List", R"(["A","B"])"},
                    Unreadable{"NotAList", R"({"CompletedNodes":"A"})"},
                    Unreadable{"NotNames", R"({"CompletedNodes":["A",2]})"},
                    Unreadable{"OtherField", R"({"CompletedNodes":[],"Skip":true})"},
                    Unreadable{"Missing", R"({})"}, Unreadable{"Huge", std::string(1 << 20, ' ') + "{}"},
                    Unreadable{"Integer", "", true}),
    [](const testing::TestParamInfo<Unreadable>& row) { return std::string(row.param.name); });

TEST(TutorialData, ReadsBackWhatItWritesAndWritesTheCompactForm) {
  using Snippets::Tutorial::TutorialData;
  struct Case {
    std::vector<std::string> nodes;
    std::string text;
  };
  // An empty list, a plain list and a name with quotes in it, which have to be escaped on writing
  // and restored on reading.
  for (const Case& c :
       {Case{{}, R"({"CompletedNodes":[]})"}, Case{{"A", "B"}, R"({"CompletedNodes":["A","B"]})"},
        Case{{"Say \"hi\""}, R"({"CompletedNodes":["Say \"hi\""]})"}}) {
    const TutorialData data{c.nodes};
    EXPECT_EQ(data.ToJson(), c.text);
    const auto back = TutorialData::FromJson(c.text);
    // An assertion rather than an expectation: if the text was refused, the std::get below would
    // throw.
    ASSERT_TRUE(std::holds_alternative<TutorialData>(back)) << c.text;
    EXPECT_EQ(std::get<TutorialData>(back), data);
  }
  // Spaces are no reason to refuse a record.
  EXPECT_TRUE(
      std::holds_alternative<TutorialData>(TutorialData::FromJson(R"( { "CompletedNodes" : [ "A" ] } )")));
}

}  // namespace
}  // namespace tutorialtest
