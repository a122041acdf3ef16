/*
 * Checks that a navigation mesh loaded from a bake file equals a fresh bake byte for byte, and
 * that a damaged, malformed or outdated file is passed over and the level baked instead. The
 * fixture bakes a town and writes it to a temporary folder; Launch then prepares a second engine
 * that looks for this file, and the test calls Build on it. lastBuild().fromFile tells which way
 * the mesh came about, and TileBytes compares the outcome. Other tests hand altered bytes or
 * contents straight to BakeFile::Decode and expect it to throw Refused.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include "engine/core/Engine.h"
#include "engine/nav/NavBlocker.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/internal/BakeFile.h"
#include "engine/nav/internal/NavWorld.h"
#include "support/NavTileBytes.h"

namespace {

using support::TileBytes;

using engine::nav::BakeFile;

// A ground slab with two buildings; `shift` moves one of them along x.
void Town(engine::Engine& e, float shift = 0.0f) {
  auto box = [&](bool walkable, const glm::vec3& at, const glm::vec3& size) {
    engine::GameObject& go = e.scene().CreateGameObject(walkable ? "Ground" : "Building");
    go.transform().SetPosition(at);
    // Both branches are cast to the shared base class, because the conditional operator needs one
    // common type for the reference to bind to.
    auto& b = walkable ? static_cast<engine::NavSourceBox&>(go.AddComponent<engine::NavWalkable>())
                       : static_cast<engine::NavSourceBox&>(go.AddComponent<engine::NavBlocker>());
    b.size = size;
  };
  box(true, {0, -0.5f, 0}, {40, 1, 40});
  box(false, {0, 5, 0}, {10, 10, 10});
  box(false, {12 + shift, 3, 0}, {6, 6, 24});
}

// A carving box on the open ground west of the first building, there from the start.
void Barrier(engine::Engine& e, float z = 0.0f) {
  engine::GameObject& go = e.scene().CreateGameObject("Barrier");
  go.transform().SetPosition({-12, 1, z});
  go.transform().SetEulerAngles({0, 30, 0});
  auto& o = go.AddComponent<engine::NavMeshObstacle>();
  o.size = {6, 2, 1};
  o.carve = true;
}

// A well-formed carved tile: a mesh tile of the bake, cut by one box.
engine::nav::TileCarver::Carving CarvingOf(const std::vector<unsigned char>& tile) {
  dtMeshHeader h{};
  // The tile's own coordinates and layer are copied out of its header, so that the carving names
  // the same place as its data. Decode refuses a carving where the two differ.
  std::memcpy(&h, tile.data(), sizeof h);
  return {h.x, h.y, h.layer, {{0, 0, 0, 1, 1, 1, 0}}, tile};
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class NavBakeFileTest : public ::testing::Test {
 protected:
  // The running test's name is part of the folder, so tests run side by side do not write to or
  // delete each other's files. It must stay declared before the file path, which is built from it
  // during initialisation.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      (std::string("patrol-navbake-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::path file = dir / "Town.navbake";
  // The town baked from its boxes, as a first launch without a file has it.
  std::unique_ptr<engine::Engine> baked = std::make_unique<engine::Engine>(7);

  void SetUp() override {
    std::filesystem::create_directories(dir);
    Town(*baked);
    ASSERT_TRUE(baked->Module<engine::NavMesh>().Build());
    baked->Module<engine::NavMesh>().WriteBake(file);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // A first launch of a town (`shift` as in Town) that looks for the file.
  std::unique_ptr<engine::Engine> Launch(float shift = 0.0f) {
    // Build is left to the caller, who can first add a barrier or choose settings. The file path
    // has to be set before that call, as Build is what looks for the file.
    auto e = std::make_unique<engine::Engine>(7);
    e->Module<engine::NavMesh>().bakedFile = file;
    Town(*e, shift);
    return e;
  }
};

TEST_F(NavBakeFileTest, AMeshLoadedFromTheFileIsTheSameAsAFreshBake) {
  const engine::NavMesh& fresh = baked->Module<engine::NavMesh>();
  EXPECT_FALSE(fresh.lastBuild().fromFile);
  auto e = Launch();
  engine::NavMesh& loaded = e->Module<engine::NavMesh>();
  ASSERT_TRUE(loaded.Build());
  EXPECT_TRUE(loaded.lastBuild().fromFile);
  EXPECT_EQ(loaded.lastBuild().tiles, fresh.lastBuild().tiles);
  EXPECT_EQ(loaded.lastBuild().polygons, fresh.lastBuild().polygons);
  EXPECT_EQ(loaded.world().bakedLayers(), fresh.world().bakedLayers());
  // Equal counts could hide different geometry, so the raw tiles are compared too.
  EXPECT_EQ(TileBytes(loaded), TileBytes(fresh));
}

TEST_F(NavBakeFileTest, TheSameLevelBakedAgainInOneRunGivesTheSameTiles) {
  engine::NavMesh& nav = baked->Module<engine::NavMesh>();
  // A copy is taken before Clear empties the mesh. If anything of the earlier bake showed in the
  // new tiles, byte comparisons between engines would mean little.
  const auto first = TileBytes(nav);
  nav.Clear();
  ASSERT_TRUE(nav.Build());
  EXPECT_EQ(TileBytes(nav), first);
}

TEST_F(NavBakeFileTest, AFileBakedFromOtherBoxesOrSettingsIsNotUsed) {
  struct Case {
    const char* what;
    float shift;
    float agentRadius;
  };
  for (const Case& c : {Case{"a building moved", 0.3f, 0.5f}, Case{"a wider agent", 0.0f, 0.6f}}) {
    SCOPED_TRACE(c.what);
    engine::NavBuildSettings settings;
    settings.agentRadius = c.agentRadius;
    // This engine is given no file, so it shows what a fresh bake of the changed input looks like.
    engine::Engine reference(7);
    Town(reference, c.shift);
    ASSERT_TRUE(reference.Module<engine::NavMesh>().Build(settings));
    auto e = Launch(c.shift);
    engine::NavMesh& nav = e->Module<engine::NavMesh>();
    ASSERT_TRUE(nav.Build(settings));
    EXPECT_FALSE(nav.lastBuild().fromFile);
    EXPECT_EQ(TileBytes(nav), TileBytes(reference.Module<engine::NavMesh>()));
    // The new mesh must also differ from the one in the file; otherwise the change would be too
    // small to prove that the file was passed over for a reason.
    EXPECT_NE(TileBytes(nav), TileBytes(baked->Module<engine::NavMesh>()));
  }
}

TEST_F(NavBakeFileTest, ADamagedFileIsRefusedAndTheLevelIsBakedInstead) {
  const std::vector<unsigned char> good = ReadBytes(file);
  ASSERT_GT(good.size(), 64u);
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  std::vector<Case> cases{
      {"empty", {}},
      {"cut in the header", {good.begin(), good.begin() + 10}},
      {"cut in a layer", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}},
      {"missing its checksum", {good.begin(), good.end() - 8}},
      {"with bytes after it", good},
      {"a changed byte", good},
      {"another format version", good},
      {"not a bake at all", std::vector<unsigned char>(good.size(), 'x')}};
  // These three entries begin as copies of the good file and are altered here by index, so
  // reordering the list would damage the wrong ones. Flipping a bit with ^= is certain to change
  // the byte, whatever it held.
  cases[4].bytes.push_back(0);
  cases[5].bytes[good.size() / 3] ^= 0x40;
  cases[6].bytes[8] = 99;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case is tried twice: Decode must throw on the bytes themselves, and Build, finding the
    // same bytes on disk, must turn that refusal into an ordinary bake with the usual result.
    EXPECT_THROW(BakeFile::Decode(c.bytes), BakeFile::Refused);
    WriteBytes(file, c.bytes);
    auto e = Launch();
    engine::NavMesh& nav = e->Module<engine::NavMesh>();
    ASSERT_TRUE(nav.Build());
    EXPECT_FALSE(nav.lastBuild().fromFile);
    EXPECT_EQ(TileBytes(nav), TileBytes(baked->Module<engine::NavMesh>()));
  }
}

TEST_F(NavBakeFileTest, AnIntactFileWithMalformedContentIsRefused) {
  const BakeFile good = BakeFile::Decode(ReadBytes(file));
  ASSERT_FALSE(good.layers.empty());
  ASSERT_FALSE(good.tiles.empty());
  const std::size_t meshHeader = static_cast<std::size_t>(dtAlign4(sizeof(dtMeshHeader)));
  struct Case {
    const char* what;
    // A plain function pointer allows no captures, so the aligned header size is passed in as an
    // argument.
    void (*damage)(BakeFile&, std::size_t);
  };
  const Case cases[] = {
      {"a layer cut short", [](BakeFile& f, std::size_t) { f.layers[0].bytes.pop_back(); }},
      {"a layer on another tile", [](BakeFile& f, std::size_t) { f.layers[0].tx += 1; }},
      {"a mesh tile cut short", [](BakeFile& f, std::size_t) { f.tiles[0].resize(f.tiles[0].size() - 4); }},
      {"a carved tile for another place",
       [](BakeFile& f, std::size_t) {
         f.carved.push_back(CarvingOf(f.tiles[0]));
         f.carved.back().tx += 1;
       }},
      {"a carved tile cut by no box",
       [](BakeFile& f, std::size_t) {
         f.carved.push_back(CarvingOf(f.tiles[0]));
         f.carved.back().shapes.clear();
       }},
      {"a carved box that is not a number",
       [](BakeFile& f, std::size_t) {
         f.carved.push_back(CarvingOf(f.tiles[0]));
         f.carved.back().shapes[0][3] = std::numeric_limits<float>::quiet_NaN();
       }},
      {"a carved tile cut short",
       [](BakeFile& f, std::size_t) {
         f.carved.push_back(CarvingOf(f.tiles[0]));
         f.carved.back().data.resize(f.carved.back().data.size() - 4);
       }},
      {"a polygon corner past the tile's corners",
       [](BakeFile& f, std::size_t header) {
         dtMeshHeader h{};
         std::memcpy(&h, f.tiles[0].data(), sizeof h);
         // Vertices follow the aligned header at 12 bytes each, three floats, and the polygons
         // come after them. Valid corner indices run from 0 to vertCount - 1, so vertCount is the
         // smallest wrong one. With 10 vertices the first polygon starts 120 bytes past the
         // header, and its first corner is set to 10.
         const std::size_t poly = header + static_cast<std::size_t>(dtAlign4(h.vertCount * 12));
         const unsigned short bad = static_cast<unsigned short>(h.vertCount);
         std::memcpy(f.tiles[0].data() + poly + offsetof(dtPoly, verts), &bad, sizeof bad);
       }},
  };
  // If Decode refused the output of CarvingOf even undamaged, the carved cases below would pass
  // for the wrong reason; this rules that out.
  BakeFile carved = good;
  carved.carved.push_back(CarvingOf(good.tiles[0]));
  ASSERT_EQ(BakeFile::Decode(carved.Encode()).carved, carved.carved) << "the undamaged carving is taken";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case damages its own copy, so faults do not add up.
    BakeFile damaged = good;
    c.damage(damaged, meshHeader);
    // Written whole, with a checksum that matches: only the content is wrong.
    EXPECT_THROW(BakeFile::Decode(damaged.Encode()), BakeFile::Refused);
  }
}

TEST_F(NavBakeFileTest, AFileCutShortAnywhereIsRefusedAsTruncated) {
  const std::vector<unsigned char> good = ReadBytes(file);
  const BakeFile whole = BakeFile::Decode(good);
  EXPECT_EQ(whole.layers, baked->Module<engine::NavMesh>().world().bakedLayers());
  // Every cut in the framing at the front, then cuts spread through the layers.
  for (std::size_t n = 0; n < good.size(); n += n < 256 ? 1 : 131) {
    try {
      BakeFile::Decode(std::span<const unsigned char>(good.data(), n));
      ADD_FAILURE() << "a file cut to " << n << " bytes was taken";
    } catch (const BakeFile::Refused& e) {
      const std::string why = e.what();
      // The reason matters as well: a short file refused over its checksum, say, would fail here.
      EXPECT_NE(why.find("truncated"), std::string::npos) << n << " bytes: " << why;
    }
  }
}

TEST_F(NavBakeFileTest, TilesCarvedAtTheStartComeWithTheFileAndAreSwappedInNotCarvedAgain) {
  // The town with a barrier there from the start, baked and written as the shipped bake is.
  engine::Engine reference(7);
  Town(reference);
  Barrier(reference);
  engine::NavMesh& fresh = reference.Module<engine::NavMesh>();
  ASSERT_TRUE(fresh.Build());
  // Guards the rest of the test: without carved tiles in the reference there would be nothing for
  // the file to carry.
  ASSERT_GT(fresh.world().carvedBuilt(), 0);
  // Replaces the file written by SetUp, whose town had no barrier.
  fresh.WriteBake(file);
  EXPECT_EQ(BakeFile::Decode(ReadBytes(file)).carved, fresh.world().CarvedTiles());

  auto e = Launch();
  Barrier(*e);
  engine::NavMesh& loaded = e->Module<engine::NavMesh>();
  ASSERT_TRUE(loaded.Build());
  EXPECT_TRUE(loaded.lastBuild().fromFile);
  // Zero tiles carved, together with equal bytes below, shows that the carved tiles were taken
  // from the file.
  EXPECT_EQ(loaded.world().carvedBuilt(), 0);
  EXPECT_EQ(TileBytes(loaded), TileBytes(fresh));
  EXPECT_EQ(loaded.world().CarvedTiles(), fresh.world().CarvedTiles());

  // A barrier elsewhere does not fit what the file carved: it is carved, as without the file.
  engine::Engine movedReference(7);
  Town(movedReference);
  Barrier(movedReference, 6.0f);
  ASSERT_TRUE(movedReference.Module<engine::NavMesh>().Build());
  auto moved = Launch();
  Barrier(*moved, 6.0f);
  engine::NavMesh& movedNav = moved->Module<engine::NavMesh>();
  ASSERT_TRUE(movedNav.Build());
  // The barrier does not decide whether the file fits: the mesh is still loaded from it, and only
  // the carving is done anew.
  EXPECT_TRUE(movedNav.lastBuild().fromFile);
  EXPECT_GT(movedNav.world().carvedBuilt(), 0);
  EXPECT_EQ(TileBytes(movedNav), TileBytes(movedReference.Module<engine::NavMesh>()));
}

}  // namespace
