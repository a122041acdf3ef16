// Where the binary finds the game's content: beside itself (installed or in the build tree),
// never in the current directory or wherever it happened to be built.
#include "app/AssetLocator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FindAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("PATROL_ASSETS");
    root_ = fs::temp_directory_path() /
            ("patrol-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    root_ = fs::canonical(root_);
    cwd_ = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(cwd_);
    unsetenv("PATROL_ASSETS");
    fs::remove_all(root_);
  }

  // A folder the game accepts as its content.
  fs::path Content(const fs::path& rel) {
    fs::create_directories(root_ / rel);
    std::ofstream(root_ / rel / "scenes.json") << "[]\n";
    return root_ / rel;
  }
  void Write(const fs::path& rel, const std::string& text) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << text;
  }

  fs::path root_;
  fs::path cwd_;
};

TEST_F(FindAssetsTest, FindsTheInstalledShareFolderBesideTheBinFolder) {
  const fs::path installed = Content("prefix/share/patrol/assets");
  EXPECT_EQ(patrol::FindAssets(std::nullopt, root_ / "prefix/bin/patrol"), installed);
}

TEST_F(FindAssetsTest, FindsTheSourceTreeThroughTheMarkerTheBuildWritesBesideTheBinary) {
  const fs::path source = Content("src/assets");
  Write(fs::path("src/build/app") / patrol::kAssetsMarker, "../../assets\n");
  EXPECT_EQ(patrol::FindAssets(std::nullopt, root_ / "src/build/app/patrol"), source);

  // The marker is relative: the tree moved as a whole still finds its own content.
  fs::rename(root_ / "src", root_ / "moved");
  EXPECT_EQ(patrol::FindAssets(std::nullopt, root_ / "moved/build/app/patrol"), root_ / "moved/assets");
}

TEST_F(FindAssetsTest, NeverTakesContentFromTheCurrentDirectoryOrTheMachineItWasBuiltOn) {
  // Decoys a path read against the current directory would find.
  Content("cwd/assets");
  Content("cwd/share/patrol/assets");
  Content("share/patrol/assets");
  fs::current_path(root_ / "cwd");
  const std::vector<fs::path> executables = {"patrol", "./patrol", root_ / "lonely/bin/patrol"};
  for (const auto& exe : executables) EXPECT_EQ(patrol::FindAssets(std::nullopt, exe), std::nullopt) << exe;
}

TEST_F(FindAssetsTest, AnExplicitFolderWinsAndIsNeverSilentlyReplaced) {
  Content("prefix/share/patrol/assets");
  const fs::path chosen = Content("chosen");
  const fs::path exe = root_ / "prefix/bin/patrol";
  EXPECT_EQ(patrol::FindAssets(chosen, exe), chosen);
  EXPECT_EQ(patrol::FindAssets(root_ / "missing", exe), std::nullopt);

  setenv("PATROL_ASSETS", chosen.c_str(), 1);
  EXPECT_EQ(patrol::FindAssets(std::nullopt, exe), chosen);
}

TEST(OwnExecutable, IsTheRunningBinaryWhateverNameItWasStartedBy) {
  for (const char* argv0 : {"patrol", "./elsewhere/patrol", ""}) {
    const fs::path self = patrol::OwnExecutable(argv0);
    EXPECT_TRUE(self.is_absolute()) << argv0;
    EXPECT_EQ(self.filename(), "test_app") << argv0;
  }
}

}  // namespace
