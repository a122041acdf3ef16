/*
 * Checks that resource paths stay inside the content root, first by their spelling and then by
 * where the file really lies. Malformed strings must be refused by IsValid, Exists and LoadAsset
 * alike, while a well-formed name that leads outside through a symbolic link is caught when it is
 * loaded.
 */
#include <gmock/gmock.h>

#include "ContentTest.h"
#include "engine/assets/ResourcePath.h"

namespace assets_test {
namespace {

using ::testing::HasSubstr;

class ResourcePathTest : public ContentTest {};

TEST_F(ResourcePathTest, PathsThatCouldLeaveTheRootAreRejected) {
  // The last entry passes its length, 3 + 1 + 4 = 8, because without it the string would end at
  // the embedded null and become plain "Pre".
  const std::vector<std::string> bad = {"",
                                        "/etc/passwd",
                                        "../secret",
                                        "Prefabs/../../x",
                                        "Prefabs\\Officer",
                                        "Prefabs//Officer",
                                        "./Prefabs/Officer",
                                        std::string("Pre\0fabs", 8)};
  for (const auto& path : bad) {
    EXPECT_FALSE(engine::ResourcePath::IsValid(path)) << path;
    EXPECT_FALSE(resources.Exists(path)) << path;
    try {
      resources.LoadAsset(path);
      // ADD_FAILURE lets the loop go on to the remaining paths, where FAIL would leave the test.
      ADD_FAILURE() << "loaded " << path;
    } catch (const engine::ContentError& e) {
      EXPECT_THAT(e.what(), HasSubstr("bad resource path")) << path;
    }
  }
}

TEST_F(ResourcePathTest, NamesWithSpacesMapToTheirFile) {
  TempContent content;
  content.Write("Prefabs/Levels/Level Main.json", R"({ "type": "Prefab", "root": { "name": "Level" } })");
  resources.SetRoot(content.root());
  EXPECT_TRUE(resources.Exists("Prefabs/Levels/Level Main"));
  EXPECT_FALSE(resources.Exists("Prefabs/Levels/Level"));
  EXPECT_EQ(resources.LoadPrefab("Prefabs/Levels/Level Main").RootName(), "Level");
}

TEST_F(ResourcePathTest, ASymbolicLinkOutOfTheRootIsNotFollowed) {
  TempContent content;
  TempContent outside("outside");
  outside.Write("Secret.json", R"({ "type": "OtherAsset" })");
  // The parent directory has to exist first, as create_symlink does not make it.
  std::filesystem::create_directories(content.root() / "Configs");
  std::filesystem::create_symlink(outside.root() / "Secret.json", content.root() / "Configs/Secret.json");
  resources.SetRoot(content.root());
  try {
    resources.LoadAsset("Configs/Secret");
    FAIL() << "followed the link";
  } catch (const engine::ContentError& e) {
    EXPECT_THAT(e.what(), HasSubstr("outside the content root"));
  }
}

}  // namespace
}  // namespace assets_test
