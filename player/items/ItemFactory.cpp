/*
 * Builds an item from its record and fastens it to the matching bone of a character. The record
 * gives the template and the bone kind, and the bone table in the game config turns that kind into
 * an object name to search for. All lookups come before the first change to the scene, so a call
 * that throws one of these errors leaves the character as it was.
 */
#include "player/items/ItemFactory.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/utils/HelpMethods.h"
#include "player/items/BoneCharacterConfig.h"
#include "player/items/ItemBaseComponent.h"

ItemBaseComponent& ItemFactory::Get(ItemType type, engine::GameObject& whereCreate) {
  const Morvane::GameConfig* gameConfig = _gameConfig;
  // The factory's own config wins; the Bootstrap's is only a fallback.
  if (!gameConfig)
    if (const Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(whereCreate.engine()))
      gameConfig = bootstrap->GameConfig();
  const std::string kind = engine::EnumName(type);
  const ItemConfig* config = GetConfig(type);
  if (!config) throw std::logic_error("item factory " + path() + " has no record for " + kind);
  if (!config->Item)
    throw std::logic_error("item factory " + path() + ": the record for " + kind + " has no template");
  if (!gameConfig || !gameConfig->BoneCharacter())
    throw std::logic_error("item factory " + path() +
                           ": no bone table (GameConfig._boneCharacter) to place " + kind);

  const std::string boneName = gameConfig->BoneCharacter()->GetNameBone(config->BoneType);
  engine::GameObject* bone =
      boneName.empty() ? nullptr : HelpMethods::GetObjectChildren(whereCreate, boneName);
  if (!bone)
    throw std::logic_error(
        "'" + whereCreate.GetName() + "' has no bone " + engine::EnumName(config->BoneType) +
        (boneName.empty() ? std::string(" in the bone table") : " named '" + boneName + "'") + " to put " +
        kind + " on");

  // One marker per bone: the new one replaces the old at once, so a second item made in
  // the same frame does not find the stale one.
  engine::Engine& owner = whereCreate.engine();
  // Needed because the item is parented to the bone rather than to this marker: removing the
  // marker leaves earlier items alone.
  if (engine::Transform* old = bone->transform().Find("Point")) owner.DestroyImmediate(old->gameObject());
  engine::GameObject& point = whereCreate.scene().CreateGameObject("Point", &bone->transform());
  point.transform().SetLocalPosition(config->Position);
  point.transform().SetLocalEulerAngles(config->Rotation);

  ItemBaseComponent& item = CreateInstance<ItemBaseComponent>(*config->Item, point.transform().position());
  engine::Transform& t = item.transform();
  t.SetParent(&bone->transform(), true);
  t.SetRotation(point.transform().rotation());
  // Set after parenting, so the record's scale is relative to the bone.
  t.SetLocalScale(glm::vec3(config->Scale));
  return item;
}
