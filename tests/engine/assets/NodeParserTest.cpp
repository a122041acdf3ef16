/*
 * Compares two ways NodeParser turns text into prefab and scene descriptions. The checked way
 * first builds a JSON tree with ContentJson and then parses it, throwing a ContentError on a
 * fault. The quick way reads the text directly and returns an empty optional when it will not take
 * it, so a caller can fall back to the checked one. The tests hold both to this split: where the
 * quick way gives a result it must equal the checked one, and for faulty text it must give none.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestTypes.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/NodeParser.h"
#include "support/ObjectNodes.h"

namespace assets_test {
namespace {

using engine::ContentJson;
using engine::NodeParser;

// The reference reading: the same file name goes to both steps, and faults from either come out as
// a ContentError.
engine::PrefabDescription Checked(const std::string& text) {
  return NodeParser("Prefabs/T.json").ParsePrefab(ContentJson::Parse(text, "Prefabs/T.json"));
}

// Wraps a root node in the smallest valid prefab file. The text is pasted in as it stands, so a
// broken root makes a broken file, which the fault cases below depend on.
std::string PrefabOf(const std::string& root) {
  return R"({"type": "Prefab", "root": )" + root + "}";
}

TEST(NodeParser, ReadsAPlainPrefabStraightFromItsTextAsTheCheckedReadingDoes) {
  // The component types must be known before parsing: the checked reading refuses a name such as
  // "Prob" that is not registered.
  RegisterTestTypes();
  // Covers the optional parts and both forms of scale, a single number and a list of three, along
  // with empty lists, keys in another order and white space around the file. The override keys
  // include both "" and ".".
  const std::vector<std::string> texts = {
      PrefabOf(R"({"name": "A"})"),
      PrefabOf(R"({"name": "A", "active": false, "position": [1, 2.5, -3], "rotation": [0, 90, 0], "scale": 2,
                   "components": [{"type": "Probe", "enabled": false, "fields": {"count": 3, "label": "x"}},
                                  {"type": "Recorder"}],
                   "children": [{"name": "B", "scale": [1, 2, 3], "children": []},
                                {"name": "C", "children": [{"name": "D", "components": []}]}]})"),
      PrefabOf(R"({"prefab": "Prefabs/Other", "name": "Club", "position": [0, 1, 0],
                   "overrides": {"": {"active": false}, "Handle": {"name": "Grip", "scale": 0.5,
                                 "components": {"Probe": {"enabled": true, "fields": {"count": -1}}}},
                                 ".": {"position": [1, 1, 1]}},
                   "components": [{"type": "Probe"}], "children": [{"name": "Extra"}]})"),
      PrefabOf(R"({"prefab": "Prefabs/Other"})"),
      R"({"root": {"children": [{"name": "Late"}], "name": "Keys In Any Order"}, "type": "Prefab"})",
      " \n" + PrefabOf(R"({"name": "Spaced Out", "children" : [ { "name" : "Inner" } ] })") + "\n",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 80));
    const std::optional<engine::PrefabDescription> quick = NodeParser("Prefabs/T.json").QuickPrefab(text);
    // Stops the test if the quick reading declined, since the lines below look inside the
    // optional. It also means that falling back does not count as a pass for these texts.
    ASSERT_TRUE(quick.has_value());
    EXPECT_EQ(quick->file, "Prefabs/T.json");
    EXPECT_TRUE(support::SameNode(quick->root, Checked(text).root));
  }
  const std::string scene =
      R"({"type": "Scene", "objects": [{"name": "Level", "children": [{"name": "Spot", "position": [1, 0, 2]}]},
                                       {"prefab": "Prefabs/Other", "name": "Twice"}]})";
  const std::optional<engine::SceneDescription> quick = NodeParser("Scenes/T.json").QuickScene(scene);
  ASSERT_TRUE(quick.has_value());
  const engine::SceneDescription checked =
      NodeParser("Scenes/T.json").ParseScene(ContentJson::Parse(scene, "Scenes/T.json"));
  // The loop below indexes both lists by the checked one's size, so a difference in length has to
  // stop the test here.
  ASSERT_EQ(quick->objects.size(), checked.objects.size());
  for (std::size_t i = 0; i < checked.objects.size(); ++i)
    EXPECT_TRUE(support::SameNode(quick->objects[i], checked.objects[i]));
  // A scene without an "objects" member is taken, unlike a prefab without "root", which is among
  // the faults below.
  EXPECT_TRUE(NodeParser("Scenes/T.json").QuickScene(R"({"type": "Scene"})").has_value());
}

// Faults, and forms the quick reading does not take: all left to the checked reading, which
// names the fault (or, for the unusual but sound ones, reads them).
TEST(NodeParser, LeavesEveryFaultAndEveryUnusualFormToTheCheckedReading) {
  RegisterTestTypes();
  struct Case {
    std::string text;
    bool sound;  // the checked reading takes it
  };
  const std::vector<Case> cases = {
      {PrefabOf(R"({"name": "A", "positon": [0, 0, 0]})"), false},
      {PrefabOf(R"({"name": "A", "name": "B"})"), false},
      {PrefabOf(R"({"name": "A/B"})"), false},
      {PrefabOf(R"({"name": ""})"), false},
      {PrefabOf(R"({"active": true})"), false},
      {PrefabOf(R"({"name": "A", "overrides": {}})"), false},
      {PrefabOf(R"({"prefab": "../Up"})"), false},
      {PrefabOf(R"({"prefab": "Prefabs/Other", "overrides": {"A//B": {}}})"), false},
      {PrefabOf(R"({"prefab": "Prefabs/Other", "overrides": {"A": {"components": {"Nope": {}}}}})"), false},
      {PrefabOf(R"({"name": "A", "position": [0, "up", 0]})"), false},
      {PrefabOf(R"({"name": "A", "components": [{"type": "Prob"}]})"), false},
      {PrefabOf(R"({"name": "A", "components": [{"type": "Probe", "fields": []}]})"), false},
      {PrefabOf(R"({"name": "A", "children": {"name": "B"}})"), false},
      {PrefabOf(R"({"name": "A", "children": [{"name": "B"},]})"), false},
      {PrefabOf(R"({"name": "A"})") + " {}", false},
      {R"({"type": "Prefab"})", false},
      {R"({"type": "Prefab", "root": {"name": "A"}, "extra": 1})", false},
      {R"({"type": "Prefab", "type": "Prefab", "root": {"name": "A"}})", false},
      {PrefabOf(R"({"name": "Caf\u00e9"})"), true},
      {PrefabOf("{\"name\": \"Caf\xC3\xA9\"}"), true},
      {PrefabOf(std::string(R"({"name": "A", "components": [{"type": "Probe", "fields": {"deep": )") +
                std::string(210, '[') + std::string(210, ']') + "}}]}"),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 100));
    // Declining must show as an empty result; an exception thrown here would fail the test, even
    // for a faulty text.
    EXPECT_FALSE(NodeParser("Prefabs/T.json").QuickPrefab(c.text).has_value());
    // Shows that the fallback ends well either way: sound texts are read, and faulty ones are
    // refused with an error the caller can report.
    if (c.sound)
      EXPECT_NO_THROW(Checked(c.text));
    else
      EXPECT_THROW(Checked(c.text), engine::ContentError);
  }
  // "objects" must be a list; an object in its place makes the quick reading decline.
  EXPECT_FALSE(NodeParser("Scenes/T.json").QuickScene(R"({"type": "Scene", "objects": {}})").has_value());
  // Files of another type are not prefabs or scenes to it at all.
  EXPECT_FALSE(
      NodeParser("Configs/T.json").QuickPrefab(R"({"type": "TestConfig", "fields": {}})").has_value());
  // The root here would be fine in a prefab, so it is the "type" member alone that makes the quick
  // reading decline.
  EXPECT_FALSE(
      NodeParser("Prefabs/T.json").QuickPrefab(R"({"type": "Scene", "root": {"name": "A"}})").has_value());
  EXPECT_FALSE(NodeParser("Scenes/T.json").QuickScene(PrefabOf(R"({"name": "A"})")).has_value());
}

}  // namespace
}  // namespace assets_test
