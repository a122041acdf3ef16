#include <string>
#include <vector>

#include "engine/anim/PoseRig.h"
#include "engine/camera/Renderer.h"
#include "player/items/BoneCharacterConfig.h"
#include "player/items/GeneralItemFactory.h"
#include "player/items/ItemBaseComponent.h"
#include "support/OfficerWorld.h"

namespace playertest {
namespace {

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
      const std::string bone = gameConfig().BoneCharacter()->GetNameBone(record->BoneType);
      EXPECT_EQ(item.transform().parent()->gameObject().GetName(), bone)
          << path << " " << engine::EnumName(kind);
    }
  }
}

// Brightness of the uniform's torso: each rank's is darker than the one before.
float TorsoBrightness(engine::GameObject& body) {
  engine::Transform* spine = body.transform().Find("Body/Spine");
  const engine::Renderer* torso = spine ? spine->gameObject().GetComponent<engine::Renderer>() : nullptr;
  if (!torso) return -1.0f;
  const glm::vec4 c = torso->color;
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

TEST_F(ShippedContent, HigherRanksWearDarkerUniforms) {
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
