/*
 * Checks the shipped prefabs and configs themselves: that the game config points at the expected
 * assets, that items land on the right bones, and that the three rank bodies differ from the base
 * body as intended. Most checks load an asset by path, instantiate it and compare the resulting
 * object tree with a table or with another asset. The order of kBodies is shared by the rank
 * tests, so it has to stay from lowest rank to highest.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/PoseRig.h"
#include "engine/camera/Renderer.h"
#include "player/items/BoneCharacterConfig.h"
#include "player/items/GeneralItemFactory.h"
#include "player/items/ItemBaseComponent.h"
#include "support/OfficerWorld.h"

namespace playertest {
namespace {

// Lowest rank first: the position here is the index into the insignia table, and each body must be
// darker than the one before it.
const std::vector<std::string> kBodies = {"Prefabs/Player/Bodies/Body Cadet",
                                          "Prefabs/Player/Bodies/Body Officer",
                                          "Prefabs/Player/Bodies/Body Sergeant"};
const std::vector<ItemType> kKinds = {ItemType::Cigar,      ItemType::BagGirl,   ItemType::BagEnemy,
                                      ItemType::SprayPaint, ItemType::Handcuffs, ItemType::Bat};

class ShippedContent : public support::OfficerWorld {
 protected:
  const Morvane::GameConfig& gameConfig() {
    return resources.Load<Morvane::GameConfig>("Configs/GameConfig");
  }
};

TEST_F(ShippedContent, TheGameConfigNamesTheOfficersFactoriesAndBones) {
  const Morvane::GameConfig& c = gameConfig();
  // These compare addresses, not contents, so they hold only while loading the same path again
  // yields the same object.
  EXPECT_EQ(c.PlayerFactory(), &resources.Load<PlayerFactory>("Configs/PlayerFactory"));
  EXPECT_EQ(c.ItemFactory(), &resources.Load<GeneralItemFactory>("Configs/ItemFactory"));
  EXPECT_EQ(c.BoneCharacter(), &resources.Load<BoneCharacterConfig>("Configs/BoneCharacterConfig"));
  const PlayerConfig& p = factory().Config();
  EXPECT_EQ(p.Player, &resources.LoadPrefab("Prefabs/Player/Officer"));
  EXPECT_EQ(p.Scale, 1.0f);
  EXPECT_EQ(p.SpeedMove, 5.0f);
  EXPECT_EQ(p.MaxItemInStack, 1);
  EXPECT_NO_THROW(resources.CheckPrefab(*p.Player));
}

TEST_F(ShippedContent, EveryBodyModelCarriesEveryItemOnItsBone) {
  // The shipped factory reads the bone table from the game's config, through the bootstrap.
  Begin();
  MakeGame();
  End();
  Frames(1);
  ItemFactory& items = *gameConfig().ItemFactory();
  for (const std::string& path : kBodies) {
    engine::GameObject& body = resources.Instantiate(resources.LoadPrefab(path));
    ASSERT_NE(body.GetComponent<engine::Animator>(), nullptr) << path;
    ASSERT_NE(body.GetComponent<engine::PoseRig>(), nullptr) << path;
    for (ItemType kind : kKinds) {
      const ItemConfig* record = items.GetConfig(kind);
      ASSERT_NE(record, nullptr) << engine::EnumName(kind);
      ItemBaseComponent& item = items.Get(kind, body);
      EXPECT_EQ(item.ItemType(), kind) << path;
      // The item record names a bone type and the bone table turns that into an object name. The
      // item passes if its direct parent in this body has that name.
      const std::string bone = gameConfig().BoneCharacter()->GetNameBone(record->BoneType);
      EXPECT_EQ(item.transform().parent()->gameObject().GetName(), bone)
          << path << " " << engine::EnumName(kind);
    }
  }
}

// Every object below `t` by its path, and whether it is switched on.
void Parts(const engine::Transform& t, const std::string& path, std::map<std::string, bool>& out) {
  // Walks the tree depth first. The starting object is left out of the paths, so bodies with
  // different root names can be compared, and first-level names get no leading slash.
  for (const engine::Transform* c : t.children()) {
    const std::string p = path.empty() ? c->gameObject().GetName() : path + "/" + c->gameObject().GetName();
    out[p] = c->gameObject().activeInHierarchy();
    Parts(*c, p, out);
  }
}

TEST_F(ShippedContent, EveryRankIsTheOneBaseBodyWithItsOwnInsigniaSwitchedOn) {
  const std::string base = "Prefabs/Player/Bodies/Body Base";
  std::map<std::string, bool> skeleton;
  Parts(resources.Instantiate(resources.LoadPrefab(base)).transform(), "", skeleton);
  const std::vector<std::string> epaulettes = {"Body/Spine/Epaulette_L", "Body/Spine/Epaulette_R"};
  std::vector<std::string> stripes = epaulettes;
  for (const char* arm : {"Body/Spine/Hand_L/Stripe ", "Body/Spine/Hand_R/Stripe "})
    for (int i = 1; i <= 3; ++i) stripes.push_back(arm + std::to_string(i));
  // The list it is compared with is read out of a std::map in key order, so this one must be
  // sorted too. It holds eight paths: two epaulettes and three stripes on either arm.
  std::sort(stripes.begin(), stripes.end());
  const std::vector<std::string> insignia[] = {{}, epaulettes, stripes};  // cadet, officer, sergeant

  for (std::size_t rank = 0; rank < kBodies.size(); ++rank) {
    // The prefab text is read directly because the instantiated tree would look the same if the
    // rank were a full copy of the base instead of a reference to it.
    const nlohmann::json doc = nlohmann::json::parse(resources.ReadText(kBodies[rank]));
    EXPECT_EQ(doc["root"]["prefab"], base) << kBodies[rank];
    std::map<std::string, bool> parts;
    Parts(resources.Instantiate(resources.LoadPrefab(kBodies[rank])).transform(), "", parts);
    std::vector<std::string> paths, basePaths, switchedOn;
    for (const auto& [path, on] : skeleton) basePaths.push_back(path);
    for (const auto& [path, on] : parts) {
      paths.push_back(path);
      // Collects parts that are on here but off in the base. A path unknown to the base counts as
      // off there; the lookup inserts it into skeleton, which is why basePaths is filled first.
      if (on && !skeleton[path]) switchedOn.push_back(path);
    }
    EXPECT_EQ(paths, basePaths) << kBodies[rank];  // the same bones and parts
    EXPECT_EQ(switchedOn, insignia[rank]) << kBodies[rank];
  }
}

// Brightness of the uniform's torso: each rank's is darker than the one before.
float TorsoBrightness(engine::GameObject& body) {
  engine::Transform* spine = body.transform().Find("Body/Spine");
  const engine::Renderer* torso = spine ? spine->gameObject().GetComponent<engine::Renderer>() : nullptr;
  // A body without a torso renderer yields a negative value, which fails the caller's check for a
  // brightness above zero.
  if (!torso) return -1.0f;
  const glm::vec4 c = torso->color;
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

TEST_F(ShippedContent, HigherRanksWearDarkerUniforms) {
  // Above the brightness of any colour with components from 0 to 1, since the weights add up to 1,
  // so the first body has nothing to beat.
  float previous = 2.0f;
  for (const std::string& path : kBodies) {
    const float b = TorsoBrightness(resources.Instantiate(resources.LoadPrefab(path)));
    EXPECT_GT(b, 0.0f) << path;
    EXPECT_LT(b, previous) << path;
    previous = b;
  }
}

}  // namespace
}  // namespace playertest
