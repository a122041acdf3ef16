/*
 * Keeps the officer's body in step with his level. The next change level and the model index live
 * in the player record, while the model itself is reached through the spawned officer, so
 * UpdateSkin does nothing until he exists.
 */
#include "player/SkinPlayerSystem.h"

#include <algorithm>

#include "framework/bootstrap/Bootstrap.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "player/SkinCharacterComponent.h"
#include "player/WeaponComponent.h"

void SkinPlayerSystem::OnInit() {
  CalculateTargetLevelPlayerEditSkin();
  UpdateSkin();
}

void SkinPlayerSystem::CalculateTargetLevelPlayerEditSkin() {
  // A step of 0 would never move the target past the level.
  const std::int32_t step = std::max(config ? config->EditSkinPlayerLevel() : 1, 1);
  // With a step of 5, level 3 and a target of 0, the target becomes 8 in one pass.
  while (player->LevelPlayer >= player->TargetLevelPlayerEditSkin)
    player->TargetLevelPlayerEditSkin = player->LevelPlayer + step;
}

void SkinPlayerSystem::UpdateSkin() {
  PlayerDataComponent* officer = game ? game->PlayerData.Get() : nullptr;
  if (!officer) return;
  if (SkinCharacterComponent* skin = officer->Skin()) skin->UpdateSkin(player->CurrentSkinPlayerIndex);
  // The animator and the hand bone belong to the body model.
  if (PlayerFSM* fsm = officer->PlayerFSM()) fsm->UpdateAnimatorReference();
  // Comes after the model switch, so that the new bat hangs on the hand of the body now shown.
  if (WeaponComponent* weapon = officer->Weapon()) weapon->CreateWeapon(ItemType::Bat);
}

void SkinPlayerSystem::CheckUpdateSkin() {
  if (player->LevelPlayer >= player->TargetLevelPlayerEditSkin) {
    PlayerDataComponent* officer = game ? game->PlayerData.Get() : nullptr;
    SkinCharacterComponent* skin = officer ? officer->Skin() : nullptr;
    if (skin && skin->CheckUpdateSkin()) {
      ++player->CurrentSkinPlayerIndex;
      UpdateSkin();
    }
    // Runs even when no further model exists, so the target still moves past the level.
    CalculateTargetLevelPlayerEditSkin();
  }
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine())) bootstrap->SaveGame();
}
