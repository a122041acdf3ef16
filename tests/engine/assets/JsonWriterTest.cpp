/*
 * Writes the fields of loaded components and data assets back to JSON with JsonWriter::Fields and
 * checks the shapes. References become text: scene objects turn into paths, assets into their
 * content paths. The optional transform sets where object paths start, so a test that expects
 * prefab paths must pass the root of that same instance. The round trip puts written fields back
 * into a prefab text, loads it and writes them again.
 */
#include "ContentTest.h"
#include "engine/assets/JsonWriter.h"

namespace assets_test {
namespace {

class JsonWriterTest : public ContentTest {};

TEST_F(JsonWriterTest, WrittenFieldsUseTheContentShapes) {
  auto& root = resources.Instantiate(resources.LoadPrefab("Prefabs/Probe"));
  const nlohmann::json out = engine::JsonWriter::Fields(Get<Probe>(root), &root.transform());
  EXPECT_EQ(out["mood"], "Angry");
  EXPECT_EQ(out["target"], "Body/Spine");
  EXPECT_EQ(out["home"], ".");
  EXPECT_EQ(out["buddy"], "Body");
  EXPECT_EQ(out["config"], "Configs/Main");
  EXPECT_EQ(out["spawn"], "Prefabs/Items/Bat");
  EXPECT_EQ(out["shape"]["$type"], "Circle");
  EXPECT_EQ(out["byMood"], (nlohmann::json{{"Angry", 2}, {"Calm", 1}}));
  // JSON member names must be strings, so a map with integer keys is written as a list of key and
  // value pairs, unlike the enum map above, which uses the enum names.
  EXPECT_EQ(out["names"], nlohmann::json::parse(R"([{ "key": 3, "value": "three" }])"));
  // Without a prefab root, objects are named from their scene root.
  EXPECT_EQ(engine::JsonWriter::Fields(Get<Probe>(root))["target"], "Probe/Body/Spine");
}

TEST_F(JsonWriterTest, WrittenFieldsReadBackToTheSameValues) {
  auto& original = resources.Instantiate(resources.LoadPrefab("Prefabs/Probe"));
  const nlohmann::json written = engine::JsonWriter::Fields(Get<Probe>(original), &original.transform());

  // The same objects, with the written fields as the only content.
  nlohmann::json doc = nlohmann::json::parse(resources.ReadText("Prefabs/Probe"));
  // Relies on the Probe being the root's first component in the fixture. The whole block is
  // replaced, so nothing of the original fields can hide a value the writer left out.
  doc["root"]["components"][0]["fields"] = written;
  auto copy = engine::Prefab::FromText(doc.dump(), "Prefabs/Copy.json");
  auto& again = resources.Instantiate(*copy);
  const Probe& p = Get<Probe>(again);
  EXPECT_EQ(engine::JsonWriter::Fields(Get<Probe>(again), &again.transform()), written);
  // Equal paths in the JSON do not show which instance they lead to; this checks that the target
  // lies in the new copy and not in the original.
  EXPECT_EQ(p.target.Get(), &At(again, "Body/Spine"));
  EXPECT_EQ(p.config, Get<Probe>(original).config);
  // Compared exactly, without a tolerance: writing and reading must not change the rotation at
  // all.
  EXPECT_EQ(p.turn, Get<Probe>(original).turn);
}

TEST_F(JsonWriterTest, ReferencesOutsideThePrefabAndNullsWriteAsNull) {
  auto& outsider = engine.scene().CreateGameObject("Outsider");
  auto& root = resources.Instantiate(resources.LoadPrefab("Prefabs/Probe"));
  Probe& p = Get<Probe>(root);
  // A live object, but not below the root that paths are written from, so no path can name it.
  p.target = &outsider;
  p.shape.reset();
  p.config = nullptr;
  const nlohmann::json out = engine::JsonWriter::Fields(p, &root.transform());
  EXPECT_TRUE(out["target"].is_null());
  EXPECT_TRUE(out["shape"].is_null());
  EXPECT_TRUE(out["config"].is_null());
}

TEST_F(JsonWriterTest, DataAssetsWriteTheirFields) {
  auto& main = resources.Load<TestConfig>("Configs/Main");
  EXPECT_EQ(
      engine::JsonWriter::Fields(main),
      nlohmann::json::parse(
          R"({ "speed": 3.5, "title": "main", "next": "Configs/Other", "spawn": "Prefabs/Items/Bat" })"));
}

}  // namespace
}  // namespace assets_test
