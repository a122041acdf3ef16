/*
 * Checks the framework's small helpers: number formatting, bounded lists, random picks,
 * directions, enum names, name search in an object tree and command undo. ConvertNumberToK and
 * Push are driven by tables of cases, with a PrintTo for readable failures and a generator that
 * names each case. Most of the others are called directly with plain values, and a local engine is
 * made only where game objects are needed.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/bootstrap/GameStateID.h"
#include "framework/utils/CollectionExtensions.h"
#include "framework/utils/CommandProcessor.h"
#include "framework/utils/ConvertNumber.h"
#include "framework/utils/HelpMethods.h"
#include "framework/utils/MathExtentions.h"
#include "framework/utils/QuorrelExtensions.h"

namespace test {
namespace {

using Morvane::Extensions::CollectionExtensions;
using Morvane::Extensions::MathExtentions;
using Morvane::Extensions::QuorrelExtensions;
using ::testing::ElementsAre;

struct ToK {
  int number;
  const char* text;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as ToK.
void PrintTo(const ToK& c, std::ostream* os) {
  *os << c.number << " -> " << c.text;
}
class ConvertNumberToK : public ::testing::TestWithParam<ToK> {};

TEST_P(ConvertNumberToK, WritesThousandsWithOneDigitCutNotRounded) {
  EXPECT_EQ(ConvertNumber::ConvertNumberToK(GetParam().number), GetParam().text);
}
// The digit is cut, so 1999 gives 1.9K and 1050 gives 1.0K, while exact thousands such as 12000
// show no digit at all. Values below 1000, negative ones included, are written unchanged. The
// largest int, 2147483.647 thousands, is expected as 2147484K, without a digit.
INSTANTIATE_TEST_SUITE_P(Examples, ConvertNumberToK,
                         ::testing::Values(ToK{999, "999"}, ToK{1000, "1K"}, ToK{1050, "1.0K"},
                                           ToK{1250, "1.2K"}, ToK{1999, "1.9K"}, ToK{12000, "12K"},
                                           ToK{12345, "12.3K"}, ToK{-5000, "-5000"}, ToK{0, "0"},
                                           ToK{2147483647, "2147484K"}),
                         [](const auto& test_info) {
                           const int n = test_info.param.number;
                           // Test names may not contain a minus sign, so -5000 becomes
                           // "minus5000".
                           return (n < 0 ? "minus" + std::to_string(-n) : std::to_string(n));
                         });

struct PushCase {
  std::vector<int> before;
  int item;
  int maxCount;
  std::vector<int> after;
};
void PrintTo(const PushCase& c, std::ostream* os) {
  *os << "push " << c.item << " (max " << c.maxCount << ") onto " << ::testing::PrintToString(c.before);
}
class Push : public ::testing::TestWithParam<PushCase> {};

TEST_P(Push, KeepsABoundedHistoryDroppingTheOldest) {
  std::vector<int> list = GetParam().before;
  CollectionExtensions::Push(list, GetParam().item, GetParam().maxCount);
  EXPECT_EQ(list, GetParam().after);
}
// When the list is full the first item goes and the new one lands at index maxCount - 1. A list
// that is already too long is not trimmed: {1, 2, 3, 4, 5} with 9 and a maximum of 3 loses the 1,
// takes 9 at index 2 and keeps 4 and 5 behind it.
INSTANTIATE_TEST_SUITE_P(Cases, Push,
                         ::testing::Values(PushCase{{}, 1, 3, {1}}, PushCase{{1, 2}, 3, 3, {1, 2, 3}},
                                           PushCase{{1, 2, 3}, 4, 3, {2, 3, 4}},
                                           PushCase{{1, 2, 3, 4, 5}, 9, 3, {2, 3, 9, 4, 5}},
                                           PushCase{{7}, 8, 1, {8}}),
                         [](const auto& test_info) {
                           const PushCase& c = test_info.param;
                           // Names are built from sizes only, such as "3Held3Max", and must be
                           // unique; two cases with equal sizes and maximum would clash.
                           return std::to_string(c.before.size()) + "Held" + std::to_string(c.maxCount) +
                                  "Max";
                         });

TEST(CollectionExtensionsTest, PushNeedsRoomForOneItem) {
  std::vector<int> list{1};
  EXPECT_THROW(CollectionExtensions::Push(list, 2, 0), std::invalid_argument);
}

TEST(CollectionExtensionsTest, RandomPickStaysInsideTheHalfOpenRangeAndReportsItsIndex) {
  engine::Random random(7);
  const std::vector<int> list{10, 11, 12, 13, 14};
  std::set<int> seen;
  // The range 1 to 3 leaves out 3, so only indexes 1 and 2 may come up. With 200 draws it is
  // practically certain that both do.
  for (int i = 0; i < 200; ++i) {
    // Starts at -1, which is no valid index, so the comparison below depends on GetRandom writing
    // the index it picked.
    int index = -1;
    const int& picked = CollectionExtensions::GetRandom(random, list, index, 1, 3);
    EXPECT_EQ(picked, list[static_cast<std::size_t>(index)]);
    seen.insert(index);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
  EXPECT_THROW(CollectionExtensions::GetRandom(random, std::vector<int>{}), std::out_of_range);
}

TEST(MathExtentionsTest, PercentOfValueIsAnUnclampedFraction) {
  EXPECT_FLOAT_EQ(MathExtentions::GetPercentOfValueInRange(15, 10, 20), 0.5f);
  // (30 - 10) / (20 - 10) is 2, so values outside the range are not clamped. An empty range
  // divides 0 by 0 and yields NaN instead of throwing.
  EXPECT_FLOAT_EQ(MathExtentions::GetPercentOfValueInRange(30, 10, 20), 2.0f);
  EXPECT_TRUE(std::isnan(MathExtentions::GetPercentOfValueInRange(10, 10, 10)));
}

TEST(MathExtentionsTest, DirectionsBetweenObjects) {
  engine::Engine engine;
  auto& from = engine.scene().CreateGameObject("From");
  auto& to = engine.scene().CreateGameObject("To");
  from.transform().SetPosition({1, 2, 3});
  to.transform().SetPosition({4, 6, 3});
  // To minus from is (3, 4, 0) with length 5, hence 0.6 and 0.8 once normalised.
  EXPECT_EQ(MathExtentions::GetDirection(from.transform(), to.transform()), glm::vec3(3, 4, 0));
  EXPECT_EQ(MathExtentions::GetDirectionIgnoreY(from.transform(), to.transform()), glm::vec3(3, 0, 0));
  const glm::vec3 n = MathExtentions::GetDirectionNormalized(from.transform(), to.transform());
  EXPECT_FLOAT_EQ(n.x, 0.6f);
  EXPECT_FLOAT_EQ(n.y, 0.8f);
  // Y is dropped before normalising: (3, 0, 0) becomes (1, 0, 0). The other order would leave 0.6.
  EXPECT_EQ(MathExtentions::GetDirectionNormalizedIgnoreY(from.transform(), to.transform()),
            glm::vec3(1, 0, 0));
  // Equal points have no direction. The expected result is zero, not the NaN that dividing by a
  // zero length would give.
  EXPECT_EQ(MathExtentions::GetDirectionNormalized(glm::vec3(1), glm::vec3(1)), glm::vec3(0));
}

TEST(QuorrelExtensionsTest, NamesEnumsAndFallsBackToTheScene) {
  EXPECT_EQ(QuorrelExtensions::GetName(Morvane::GameStateID::Result), "Result");
  EXPECT_THAT(
      QuorrelExtensions::GetNames(std::vector{Morvane::GameStateID::Menu, Morvane::GameStateID::Shop}),
      ElementsAre("Menu", "Shop"));
  engine::Engine engine;
  engine::Random random(3);
  const float r = QuorrelExtensions::FromMinMax(random, {2.0f, 3.0f});
  EXPECT_GE(r, 2.0f);
  EXPECT_LE(r, 3.0f);
  auto& go = engine.scene().CreateGameObject("Holder");
  auto& found = go.AddComponent<engine::Component>();
  // A null argument makes the helper search the scene; the component found there is the one just
  // added.
  EXPECT_EQ(QuorrelExtensions::FindOrUse<engine::Component>(engine.scene(), nullptr), &found);
}

TEST(HelpMethodsTest, FindsTheFirstActiveNodeOfThatNameDepthFirst) {
  engine::Engine engine;
  auto& s = engine.scene();
  auto& root = s.CreateGameObject("Root");
  auto& arm = s.CreateGameObject("Arm", &root.transform());
  auto& hand = s.CreateGameObject("Hand", &arm.transform());
  auto& hidden = s.CreateGameObject("Hidden", &root.transform());
  s.CreateGameObject("Other Hand", &hidden.transform());
  auto& second = s.CreateGameObject("Hand", &root.transform());
  hidden.SetActive(false);

  // Depth first, the search goes down through Arm and meets its Hand before it reaches the Hand
  // directly under Root.
  EXPECT_EQ(HelpMethods::GetObjectChildren(root, "Hand"), &hand);
  EXPECT_EQ(HelpMethods::GetObjectChildren(root, "Root"), &root);
  // "Other Hand" is itself switched on, but an inactive parent hides its whole branch from the
  // search.
  EXPECT_EQ(HelpMethods::GetObjectChildren(root, "Other Hand"), nullptr);
  // Names are compared with case.
  EXPECT_EQ(HelpMethods::GetObjectChildren(root, "hand"), nullptr);
  hand.SetActive(false);
  EXPECT_EQ(HelpMethods::GetObjectChildren(root, "Hand"), &second);
}

class RecordedCommand : public Morvane::ICommand {
 public:
  RecordedCommand(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Execute() override { log_.push_back("do " + name_); }
  void Undo() override { log_.push_back("undo " + name_); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(CommandProcessorTest, ExecutesAtOnceAndUndoesOldestFirst) {
  // Declared before the processor, so it is destroyed after it; the commands keep a reference to
  // this log.
  std::vector<std::string> log;
  // The 1 does not limit how many commands are kept: both are held and both are undone.
  Morvane::CommandProcessor processor(1);
  processor.Process(std::make_unique<RecordedCommand>(log, "a"));
  processor.Process(std::make_unique<RecordedCommand>(log, "b"));
  processor.Undo();
  processor.Undo();
  // The third call finds nothing left to undo and must do nothing.
  processor.Undo();
  EXPECT_THAT(log, ElementsAre("do a", "do b", "undo a", "undo b"));
  EXPECT_EQ(processor.Count(), 0u);
}

}  // namespace
}  // namespace test
