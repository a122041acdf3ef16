// Level data that breaks a rule the game relies on is refused, naming the objects: by the
// validator, and by the level spawning when the game starts on it.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "ContentCopy.h"
#include "CriminalWorld.h"
#include "app/GameTypes.h"
#include "criminals/LevelRules.h"
#include "criminals/LevelSpawnSystem.h"

namespace criminaltest {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Also the beginning of each validator message that counts below, so the text has to match the
// resource path exactly.
constexpr const char* kLevel = "Prefabs/Levels/Level Main";

// One way to damage the content, with the words its message must contain. The same table drives
// both suites, so a new case is tried on the validator and, if atLoad is set, on the game start.
struct Breakage {
  const char* name;
  std::function<void(const ContentCopy&)> damage;
  std::vector<std::string> named;  // what the message must mention
  bool atLoad;                     // the start refuses it too (reachability is the validator's)
};

// GoogleTest finds this through the type's namespace and prints the case name. Without it a
// failing case would be shown as raw bytes.
void PrintTo(const Breakage& b, std::ostream* os) {
  *os << b.name;
}

// Loads the level from the copy, lets the caller change the tree under root, and writes the whole
// file back. Changes are lost if they are made to a copy of the node instead of the reference.
void EditLevel(const ContentCopy& c, const std::function<void(nlohmann::json& root)>& edit) {
  nlohmann::json level = c.Read(kLevel);
  edit(level["root"]);
  c.Write(kLevel, level);
}

// For Getto and Getto2 the path is "Getto District/Zone Getto2/Region Getto2". It relies on the
// region component being the first one of that object, and returns a reference, so an assignment
// changes the level itself.
nlohmann::json& RegionComponent(nlohmann::json& root, const std::string& district,
                                const std::string& region) {
  nlohmann::json& node = Child(root, district + " District/Zone " + region + "/Region " + region);
  return node["components"][0]["fields"];
}

const std::vector<Breakage> kBreakages{
    {"TwoRegionsOfOneType",
     [](const ContentCopy& c) {
       EditLevel(
           c, [](nlohmann::json& root) { RegionComponent(root, "Getto", "Getto2")["_region"] = "Getto1"; });
     },
     {"\"Region Getto1\"", "\"Region Getto2\"", "both Getto1"},
     true},
    {"ACriminalOfARegionTheLevelLacks",
     [](const ContentCopy& c) {
       // Creates a variant of an existing criminal prefab that differs in its name and region.
       // Getto4 is a known region type, so the value itself is valid and only the level lacks a
       // region for it.
       c.Write(
           "Prefabs/Criminals/Criminal Getto4",
           {{"type", "Prefab"},
            {"root",
             {{"prefab", "Prefabs/Criminals/Criminal Getto"},
              {"name", "Criminal Getto4"},
              {"overrides",
               {{"",
                 {{"components", {{"EnemyBaseFSM", {{"fields", {{"_regionThisEnemy", "Getto4"}}}}}}}}}}}}}});
       nlohmann::json factory = c.Read("Configs/EnemyFactory");
       // Copies a working entry and replaces only its prefab, so that no other field of the new
       // entry can cause a problem of its own.
       nlohmann::json entry = factory["fields"]["_enemys"][0];
       entry["Enemy"] = "Prefabs/Criminals/Criminal Getto4";
       factory["fields"]["_enemys"].push_back(entry);
       c.Write("Configs/EnemyFactory", factory);
     },
     {"Prefabs/Criminals/Criminal Getto4", "region Getto4", "does not have"},
     true},
    {"ACriminalOfAnotherDistrictThanItsRegion",
     [](const ContentCopy& c) {
       nlohmann::json t = c.Read("Prefabs/Criminals/Criminal City1");
       // Changes only the district. The region stays City1, so the two fields contradict each
       // other.
       t["root"]["overrides"][""]["components"]["EnemyBaseFSM"]["fields"]["_partLevelType"] = "Park";
       c.Write("Prefabs/Criminals/Criminal City1", t);
     },
     {"Prefabs/Criminals/Criminal City1", "district Park", "\"Region City1\"", "City District"},
     true},
    {"ARegionWithSpawnPointsAndNoCriminalTemplate",
     [](const ContentCopy& c) {
       nlohmann::json factory = c.Read("Configs/EnemyFactory");
       auto& entries = factory["fields"]["_enemys"];
       // Removes by position, so this depends on the order of the factory's list. If entries are
       // moved or inserted before it, another region loses its criminal and the message names the
       // wrong one.
       entries.erase(entries.begin() + 9);  // Park3's
       c.Write("Configs/EnemyFactory", factory);
     },
     {"\"Region Park3\"", "6 spawn points", "no criminal template"},
     true},
    {"ARegionWithSpawnPointsAndNoReachableFlightPoint",
     [](const ContentCopy& c) {
       // Moves all flight areas of Park3 far out of the city. The areas still exist, but none of
       // their points can be reached, which only a search on the mesh can tell.
       EditLevel(c, [](nlohmann::json& root) {
         for (nlohmann::json& area :
              Child(root, "Park District/Zone Park3/Region Park3/Flight Areas")["children"])
           area["position"] = {300, 0.5, 300};
       });
     },
     {"\"Region Park3\"", "6 spawn points", "without a reachable point"},
     false},
};

class BrokenLevel : public ::testing::TestWithParam<Breakage> {
 protected:
  // This fixture builds no game world, so it registers the component types itself before any
  // content is read.
  BrokenLevel() { patrol::RegisterGameTypes(); }
};

TEST_P(BrokenLevel, FailsValidationWithAMessageNamingTheObjects) {
  const Breakage& b = GetParam();
  ContentCopy content(b.name);
  // Run before the damage, so that problems found afterwards come from the damage and not from the
  // shipped content.
  EXPECT_TRUE(ValidateLevelContent(content.root()).empty()) << "the shipped level itself is sound";
  b.damage(content);
  const std::vector<std::string> problems = ValidateLevelContent(content.root());
  // One message says it all (others may follow from the same mistake).
  int naming = 0;
  // A message counts only if it starts with the level's path and contains all the words of the
  // case. Words spread over several messages do not count.
  for (const std::string& p : problems) {
    bool all = p.find(kLevel) == 0;
    for (const std::string& word : b.named) all = all && p.find(word) != std::string::npos;
    naming += all;
  }
  // Exactly one: none means the mistake was missed or described badly, two mean it was reported
  // twice.
  EXPECT_EQ(naming, 1) << ::testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(Rules, BrokenLevel, ::testing::ValuesIn(kBreakages),
                         [](const ::testing::TestParamInfo<Breakage>& p) {
                           return std::string(p.param.name);
                         });

class StartOnBrokenLevel : public CriminalWorld, public ::testing::WithParamInterface<Breakage> {};

TEST_P(StartOnBrokenLevel, StopsTheStartWithTheSameMessage) {
  const Breakage& b = GetParam();
  // The prefix keeps this copy's name apart from the one the validator test uses for the same
  // case.
  ContentCopy content(std::string("start_") + b.name);
  b.damage(content);
  // Has to come before the scene starts, since the level is loaded during the start and would
  // otherwise come from the undamaged content.
  resources.SetRoot(content.root());
  try {
    // The level spawning is the only system made here, so the refusal must come from it and not
    // from a later system that stumbles over the bad data.
    StartScene([&] { MakeSystem<LevelSpawnSystem>("LevelSpawnSystem", MakeGame()); });
    FAIL() << "the game started on a broken level";
  } catch (const std::logic_error& e) {
    EXPECT_THAT(e.what(), AllOf(HasSubstr(kLevel), HasSubstr("breaks the game's rules")));
    for (const std::string& word : b.named) EXPECT_THAT(e.what(), HasSubstr(word));
  }
}

// Reachability needs every region open, so only the validator checks it.
std::vector<Breakage> RefusedAtLoad() {
  std::vector<Breakage> out;
  for (const Breakage& b : kBreakages)
    if (b.atLoad) out.push_back(b);
  return out;
}

// Four of the five cases run here; the one about unreachable flight points is left to the
// validator suite.
INSTANTIATE_TEST_SUITE_P(Rules, StartOnBrokenLevel, ::testing::ValuesIn(RefusedAtLoad()),
                         [](const ::testing::TestParamInfo<Breakage>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace criminaltest
