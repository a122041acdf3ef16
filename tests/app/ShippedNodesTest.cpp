#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/GameTypes.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/NodeParser.h"
#include "support/ObjectNodes.h"

namespace {

namespace fs = std::filesystem;

// A first launch reads every prefab and scene it builds straight from the text: the quick
// reading must take each shipped one, and give what the checked reading gives.
TEST(ShippedNodes, EveryShippedPrefabAndSceneIsReadStraightFromItsTextAsTheCheckedReadingReadsIt) {
  patrol::RegisterGameTypes();
  const fs::path root = fs::path(PATROL_SOURCE_DIR) / "assets";
  int prefabs = 0, scenes = 0;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    // scenes.json, the build's list of scenes, is the one file without a type.
    if (!e.is_regular_file() || e.path().extension() != ".json" || e.path().filename() == "scenes.json")
      continue;
    const std::string label = fs::relative(e.path(), root).generic_string();
    const std::string text = engine::ContentJson::ReadFile(e.path(), label);
    nlohmann::json doc = engine::ContentJson::Parse(text, label);
    const std::string type = engine::ContentJson::TypeOf(doc, label);
    SCOPED_TRACE(label);
    if (type == "Prefab") {
      const auto quick = engine::NodeParser(label).QuickPrefab(text);
      ASSERT_TRUE(quick.has_value());
      EXPECT_TRUE(support::SameNode(quick->root, engine::NodeParser(label).ParsePrefab(std::move(doc)).root));
      ++prefabs;
    } else if (type == "Scene") {
      const auto quick = engine::NodeParser(label).QuickScene(text);
      ASSERT_TRUE(quick.has_value());
      const engine::SceneDescription checked = engine::NodeParser(label).ParseScene(std::move(doc));
      ASSERT_EQ(quick->objects.size(), checked.objects.size());
      for (std::size_t i = 0; i < checked.objects.size(); ++i)
        EXPECT_TRUE(support::SameNode(quick->objects[i], checked.objects[i]));
      ++scenes;
    }
  }
  EXPECT_GT(prefabs, 0);
  EXPECT_GT(scenes, 0);
}

}  // namespace
