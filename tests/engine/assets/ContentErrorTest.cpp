/*
 * Feeds broken prefabs and assets to the loader and checks that each failure says where the
 * mistake is and leaves the scene untouched. Every row of the table becomes its own test, which
 * writes the bad file to a temporary content folder, loads it and compares the error text. Two
 * further tests cover what a failure must not spoil: an existing parent object, and a later load
 * of the same path.
 */
#include <gmock/gmock.h>

#include "ContentTest.h"

namespace assets_test {
namespace {

using ::testing::HasSubstr;

// One bad prefab on an officer with a body; `fields` go on the body's Probe.
std::string OfficerWith(const std::string& fields) {
  // The argument is pasted in as raw JSON, so it must be a complete object with its braces. The
  // root has a Probe too, so a message has to name "Officer/Body" to point at the right one. Hat
  // has no components, which the case of a missing buddy relies on.
  return R"({ "type": "Prefab", "root": { "name": "Officer", "components": [{ "type": "Probe" }],
    "children": [{ "name": "Body", "children": [{ "name": "Hat" }],
                   "components": [{ "type": "Recorder" }, { "type": "Probe", "fields": )" +
         fields + "}] }] } }";
}

struct BadContent {
  // Also becomes the name of the generated test, so it must be unique and made of letters, digits
  // or underscores.
  const char* name;
  std::string file;  // written as Prefabs/Bad.json (or the data asset Configs/Bad.json)
  // A part of the message, not all of it: some rows check the whole path from file to field,
  // others only the end.
  std::string expected;
  // Decides both where the file is written and how it is loaded.
  bool asset = false;
  // Further files as pairs of path and text, for rows in which one prefab refers to another.
  std::vector<std::pair<std::string, std::string>> more = {};
};

const std::vector<BadContent>& Cases() {
  // Built on first use, because the test suite is set up during static initialisation, when a
  // plain global might not be ready. The rows include limits: 3000000000 is above the 32-bit
  // maximum of 2147483647, and 300 nested brackets exceed the 256 levels allowed. List positions
  // in messages count from 0, so the second history entry is "history[1]". A nested prefab that
  // cannot be loaded appears under the last part of its path, as in "Officer/Gone".
  static const std::vector<BadContent> cases = {
      {"WrongKindOfValue", OfficerWith(R"({ "speed": "big" })"),
       R"(Prefabs/Bad.json: object "Officer/Body": component "Probe": field "speed": expected a number, got "big")"},
      {"FractionForAnInteger", OfficerWith(R"({ "count": 1.5 })"),
       R"(object "Officer/Body": component "Probe": field "count": expected an integer, got 1.5)"},
      {"IntegerOutOfRange", OfficerWith(R"({ "count": 3000000000 })"),
       R"(field "count": expected a 32-bit integer)"},
      {"MisspeltField", OfficerWith(R"({ "sped": 1 })"),
       R"(field "sped": unknown field (did you mean "speed"?))"},
      {"MisspeltNestedField", OfficerWith(R"({ "stats": { "levl": 1 } })"),
       R"(field "stats.levl": unknown field)"},
      {"BadListElement", OfficerWith(R"({ "history": [{ "level": 1 }, { "level": "x" }] })"),
       R"(field "history[1].level": expected an integer, got "x")"},
      {"BadMapValue", OfficerWith(R"({ "weights": { "a": true } })"),
       R"(field "weights["a"]": expected a number, got true)"},
      {"RepeatedMapKey",
       OfficerWith(R"({ "names": [{ "key": 1, "value": "a" }, { "key": 1, "value": "b" }] })"),
       R"(field "names[1]": the same key appears twice)"},
      {"UnknownEnumName", OfficerWith(R"({ "mood": "Happy" })"),
       R"(field "mood": expected one of Calm, Angry, got "Happy")"},
      {"BadColour", OfficerWith(R"({ "tint": "#GG0000" })"), R"(field "tint": bad colour "#GG0000")"},
      {"ShortVector", OfficerWith(R"({ "size": [1, 2] })"),
       R"(field "size": expected an array of 3 numbers)"},
      {"UnknownRecordType", OfficerWith(R"({ "shape": { "$type": "Square" } })"),
       R"(field "shape": unknown record type "Square")"},
      {"MisspeltRecordField", OfficerWith(R"({ "shape": { "$type": "Circle", "radiu": 2 } })"),
       R"(field "shape.radiu": unknown field (did you mean "radius"?))"},
      {"NoObjectAtPath", OfficerWith(R"({ "target": "Body/Hut" })"),
       R"(field "target": no object at path "Body/Hut")"},
      {"ObjectWithoutTheComponent", OfficerWith(R"({ "buddy": "Body/Hat" })"),
       R"(field "buddy": object "Body/Hat" has no)"},
      {"MissingAsset", OfficerWith(R"({ "config": "Configs/Missing" })"),
       R"(field "config": Configs/Missing.json: file not found)"},
      {"AssetOfTheWrongType", OfficerWith(R"({ "config": "Configs/Else" })"),
       R"(field "config": "Configs/Else" is a OtherAsset, expected a TestConfig)"},
      {"EscapingAssetPath", OfficerWith(R"({ "config": "../Configs/Else" })"),
       R"(field "config": bad resource path "../Configs/Else")"},
      {"UnknownComponent",
       R"({ "type": "Prefab", "root": { "name": "Officer", "components": [{ "type": "Prob" }] } })",
       R"(Prefabs/Bad.json: object "Officer": unknown component type "Prob" (did you mean "Probe"?))"},
      {"MisspeltNodeKey", R"({ "type": "Prefab", "root": { "name": "Officer", "positon": [0, 0, 0] } })",
       R"(Prefabs/Bad.json: object "Officer": unknown key "positon" (did you mean "position"?))"},
      {"ObjectWithoutName",
       R"({ "type": "Prefab", "root": { "name": "Officer", "children": [{ "active": true }] } })",
       R"(object "Officer/?": an object needs a "name")"},
      {"BadPosition", R"({ "type": "Prefab", "root": { "name": "Officer", "position": [0, "up", 0] } })",
       R"(object "Officer": "position": expected an array of 3 numbers, but element 1 is "up")"},
      {"SyntaxError", "{ \"type\": \"Prefab\",\n  \"root\": { \"name\": \"Officer\" ",
       "Prefabs/Bad.json: JSON syntax error: parse error at line 2"},
      {"DuplicateKey", R"({ "type": "Prefab", "root": { "name": "Officer", "name": "Again" } })",
       R"(Prefabs/Bad.json: duplicate key "name")"},
      {"DuplicateKeyInALaterChild",
       R"({ "type": "Prefab", "root": { "name": "Officer", "children": [{ "name": "A" }, { "name": "B", "active": true, "active": false }] } })",
       R"(Prefabs/Bad.json: duplicate key "active")"},
      {"NestedTooDeep", OfficerWith(R"({ "numbers": )" + std::string(300, '[') + std::string(300, ']') + "}"),
       "Prefabs/Bad.json: nested deeper than 256 levels"},
      {"NotAPrefab", R"({ "type": "Prefab", "objects": [] })", R"(Prefabs/Bad.json: unknown key "objects")"},
      {"MissingNestedPrefab",
       R"({ "type": "Prefab", "root": { "name": "Officer", "children": [{ "prefab": "Prefabs/Gone" }] } })",
       R"(Prefabs/Bad.json: object "Officer/Gone": Prefabs/Gone.json: file not found)"},
      {"PrefabCycle",
       R"({ "type": "Prefab", "root": { "name": "A", "children": [{ "prefab": "Prefabs/B" }] } })",
       "prefab cycle: Prefabs/Bad.json -> Prefabs/B.json -> Prefabs/Bad.json",
       false,
       {{"Prefabs/B.json",
         R"({ "type": "Prefab", "root": { "name": "B", "children": [{ "prefab": "Prefabs/Bad" }] } })"}}},
      {"OverrideOfAMissingObject",
       R"({ "type": "Prefab", "root": { "name": "A", "children": [{ "prefab": "Prefabs/B", "overrides": { "Nope": { "active": false } } }] } })",
       R"(Prefabs/Bad.json: object "A/B": override "Nope": no object at this path in Prefabs/B.json)",
       false,
       {{"Prefabs/B.json", R"({ "type": "Prefab", "root": { "name": "B" } })"}}},
      {"OverrideFieldOnANestedObject",
       R"({ "type": "Prefab", "root": { "name": "A", "children": [{ "prefab": "Prefabs/B",
            "overrides": { "Arm": { "components": { "Probe": { "fields": { "count": "many" } } } } } }] } })",
       R"(Prefabs/Bad.json: object "A/B/Arm": component "Probe": field "count": expected an integer, got "many")",
       false,
       {{"Prefabs/B.json",
         R"({ "type": "Prefab", "root": { "name": "B", "children": [{ "name": "Arm", "components": [{ "type": "Probe" }] }] } })"}}},
      {"UnknownAssetType", R"({ "type": "TestConfg", "fields": {} })",
       R"(Configs/Bad.json: unknown asset type "TestConfg" (did you mean "TestConfig"?))", true},
      {"BadAssetField", R"({ "type": "TestConfig", "fields": { "title": 3 } })",
       R"(Configs/Bad.json: field "title": expected a string, got 3)", true},
  };
  return cases;
}

class ContentErrorTest : public ContentTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(ContentErrorTest, BadContentFailsWithAMessageThatSaysWhere) {
  const BadContent& c = GetParam();
  TempContent content;
  // Written for every row, though few refer to it. It has to exist so that the wrong-type row
  // fails on the type and not on a missing file.
  content.Write("Configs/Else.json", R"({ "type": "OtherAsset" })");
  content.Write(c.asset ? "Configs/Bad.json" : "Prefabs/Bad.json", c.file);
  // The extra files must be in place before loading starts, or the cycle and override rows would
  // fail with "file not found".
  for (const auto& [path, text] : c.more) content.Write(path, text);
  resources.SetRoot(content.root());
  try {
    // Loading is enough to expose a bad asset. A prefab is also instantiated, so the mistake may
    // surface in either step.
    if (c.asset)
      resources.LoadAsset("Configs/Bad");
    else
      resources.Instantiate(resources.LoadPrefab("Prefabs/Bad"));
    // Reached only when nothing was thrown. Another type of exception is not caught below and
    // fails the test as well.
    FAIL() << "expected a ContentError";
  } catch (const engine::ContentError& e) {
    EXPECT_THAT(e.what(), HasSubstr(c.expected));
  }
  EXPECT_EQ(engine.scene().ObjectCount(), 0u);  // a half-built prefab leaves nothing behind
  EXPECT_TRUE(Log().empty());                   // and no game code ran for it
}

INSTANTIATE_TEST_SUITE_P(Table, ContentErrorTest, ::testing::ValuesIn(Cases()),
                         [](const auto& p) { return std::string(p.param.name); });

class FailedLoadTest : public ContentTest {};

TEST_F(FailedLoadTest, AFailedInstantiateUnderAParentLeavesTheParentAsItWas) {
  TempContent content;
  content.Write("Prefabs/Bad.json", OfficerWith(R"({ "speed": "big" })"));
  resources.SetRoot(content.root());
  auto& parent = engine.scene().CreateGameObject("Parent");
  // The failure comes after the parent exists, so cleaning up must remove the new objects without
  // touching the one they were to hang from.
  EXPECT_THROW(resources.Instantiate(resources.LoadPrefab("Prefabs/Bad"), &parent.transform()),
               engine::ContentError);
  EXPECT_EQ(parent.transform().childCount(), 0);
  // The one object left is the parent.
  EXPECT_EQ(engine.scene().ObjectCount(), 1u);
  // A frame is run because leftovers of the failed prefab could otherwise wake later, after the
  // counts above had looked right.
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(Log().empty());
}

TEST_F(FailedLoadTest, AFailedAssetCanBeLoadedAgainOnceFixed) {
  TempContent content;
  content.Write("Configs/Main.json", R"({ "type": "TestConfig", "fields": { "speed": "fast" } })");
  resources.SetRoot(content.root());
  // The failed attempt must not be remembered under this path, neither as a half-filled asset nor
  // as an error.
  EXPECT_THROW(resources.Load<TestConfig>("Configs/Main"), engine::ContentError);
  content.Write("Configs/Main.json", R"({ "type": "TestConfig", "fields": { "speed": 4 } })");
  // The same resources object reads the rewritten file without a new SetRoot, and the value 4
  // shows that the new text was used.
  EXPECT_FLOAT_EQ(resources.Load<TestConfig>("Configs/Main").speed, 4.0f);
}

}  // namespace
}  // namespace assets_test
