#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <DetourNavMesh.h>

#include "app/EngineSetup.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/internal/NavWorld.h"
#include "support/NavTileBytes.h"

namespace {

using support::TileBytes;

const std::filesystem::path kAssets = std::filesystem::path(PATROL_SOURCE_DIR) / "assets";

// A first launch of the shipped game up to its first frame, where the city is made.
std::unique_ptr<engine::Engine> FirstFrame(bool withBakedFile) {
  patrol::Options o;
  o.headless = true;
  o.noAnalytics = true;
  auto e = patrol::CreateEngine(o, kAssets, std::nullopt);
  if (!withBakedFile) e->Module<engine::NavMesh>().bakedFile.clear();
  e->LoadSceneNow(0);
  e->Frame(1.0f / 60.0f);
  return e;
}

TEST(BakedNavMesh, TheShippedCityMeshIsCurrentAndTheSameAsAFreshBake) {
  auto shipped = FirstFrame(true);
  const engine::NavMesh& loaded = shipped->Module<engine::NavMesh>();
  ASSERT_TRUE(loaded.IsBuilt());
  ASSERT_TRUE(loaded.lastBuild().fromFile)
      << patrol::BakedNavMeshFile(kAssets).string()
      << " is missing or was baked from other level boxes or settings; regenerate it with "
         "`build/app/patrol --bake-navmesh --assets assets` from the source folder and commit it";
  auto fresh = FirstFrame(false);
  const engine::NavMesh& baked = fresh->Module<engine::NavMesh>();
  EXPECT_FALSE(baked.lastBuild().fromFile);
  EXPECT_EQ(loaded.lastBuild().polygons, baked.lastBuild().polygons);
  EXPECT_EQ(loaded.world().bakedLayers(), baked.world().bakedLayers());
  EXPECT_EQ(TileBytes(loaded), TileBytes(baked));
  // The purchase zones' blockers cut the city at the start: the file holds those tiles, so a
  // first launch carves none of them itself.
  EXPECT_FALSE(baked.world().CarvedTiles().empty());
  EXPECT_EQ(loaded.world().bakedCarvings(), baked.world().CarvedTiles());
  EXPECT_EQ(loaded.world().carvedBuilt(), 0);
}

}  // namespace
