/*
 * Appends the officer's current stack limit to the upgrade's name each time the entry is
 * refreshed.
 */
#include "ui/upgrades/StackUIUpgrade.h"

#include <fmt/format.h>

#include "framework/bootstrap/Bootstrap.h"
#include "player/PlayerDataComponent.h"

namespace UPGRADE {

void StackUIUpgrade::Init() {
  UpgradeUIComponent::Init();
  // Read before UpdateUI rewrites the label; running Init again afterwards would take
  // "CAPACITY(2)" as the name and show "CAPACITY(2)(2)".
  if (const engine::UIText* label = _nameUpgrade.Get()) _name = label->text();
  const Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine());
  const Morvane::GameData* game = bootstrap ? bootstrap->GameData() : nullptr;
  const PlayerDataComponent* officer = game ? game->PlayerData.Get() : nullptr;
  _stackCharacter = officer ? officer->Stack() : nullptr;
}

void StackUIUpgrade::UpdateUI() {
  UpgradeUIComponent::UpdateUI();
  engine::UIText* label = _nameUpgrade.Get();
  const StackCharacterComponent* stack = _stackCharacter.Get();
  if (label && stack) label->SetText(fmt::format("{0}({1})", _name, stack->MaxItemInStack()));
}

}  // namespace UPGRADE
