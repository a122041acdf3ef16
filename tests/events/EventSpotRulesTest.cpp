// A level whose event spots offer kinds the event factory cannot make is refused by the
// validator, naming the spot and the kind.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "criminals/ContentCopy.h"
#include "criminals/LevelRules.h"

namespace {

using criminaltest::Child;
using criminaltest::ContentCopy;

// Path of names below the level's root. The validator's messages shorten it to "Region
// Getto1/.../Event Spot 1", the form the rows look for.
constexpr const char* kSpot = "Getto District/Zone Getto1/Region Getto1/Event Spots/Event Spot 1";

// One way to spoil the content, with the pieces of text that must all turn up in a single problem.
struct Breakage {
  const char* name;
  std::function<void(const ContentCopy&)> damage;
  std::vector<std::string> named;
};

void SpotKinds(const ContentCopy& c, const nlohmann::json& kinds) {
  nlohmann::json level = c.Read("Prefabs/Levels/Level Main");
  // Replaces the whole list of kinds. The spot's data must be the first component on its object,
  // since it is taken by index.
  Child(level["root"], kSpot)["components"][0]["fields"]["_eventTypes"] = kinds;
  c.Write("Prefabs/Levels/Level Main", level);
}

const std::vector<Breakage> kBreakages{
    {"ASpotWithoutKinds",
     [](const ContentCopy& c) { SpotKinds(c, nlohmann::json::array()); },
     {"\"Region Getto1/.../Event Spot 1\"", "offers no kind"}},
    {"ASpotOfferingNone",
     [](const ContentCopy& c) {
       // A kind that can be made doesn't excuse the None beside it.
       SpotKinds(c, {"Fight", "None"});
     },
     {"\"Region Getto1/.../Event Spot 1\"", "offers None"}},
    {"AKindTheFactoryLacks",
     [](const ContentCopy& c) {
       // The spot offers only the fight, so what is wrong with it can only be the entry removed
       // from the factory below.
       SpotKinds(c, {"Fight"});
       nlohmann::json factory = c.Read("Configs/EventLevelFactory");
       auto& entries = factory["fields"]["_eventConfigs"];
       // Taken out by position, so reordering the factory's entries would remove another kind and
       // break this row.
       entries.erase(entries.begin() + 2);  // the fight's
       c.Write("Configs/EventLevelFactory", factory);
     },
     {"\"Region Getto1/.../Event Spot 1\"", "offers Fight", "cannot make"}},
};

class BrokenEventSpot : public ::testing::TestWithParam<Breakage> {
 protected:
  // The types are registered before the test body calls the validator.
  BrokenEventSpot() { patrol::RegisterGameTypes(); }
};

TEST_P(BrokenEventSpot, FailsValidationNamingTheSpotAndTheKind) {
  const Breakage& b = GetParam();
  // The copy is named after the row, so rows don't spoil each other's content.
  ContentCopy content(std::string("events_") + b.name);
  b.damage(content);
  const std::vector<std::string> problems = ValidateLevelContent(content.root());
  int naming = 0;
  for (const std::string& p : problems) {
    bool all = true;
    for (const std::string& word : b.named) all = all && p.find(word) != std::string::npos;
    // Adds 1 when the problem holds every piece of text and 0 otherwise.
    naming += all;
  }
  // Exactly one problem must match, so a fault reported twice fails as well. Problems that don't
  // match are not counted, but the whole list is printed on failure.
  EXPECT_EQ(naming, 1) << ::testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(Rules, BrokenEventSpot, ::testing::ValuesIn(kBreakages),
                         [](const ::testing::TestParamInfo<Breakage>& p) {
                           // The row's name ends up in the test's name, so it must be unique and
                           // made of letters and digits.
                           return std::string(p.param.name);
                         });

}  // namespace
