#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/UIText.h"
#include "player/StackCharacterComponent.h"
#include "ui/upgrades/UpgradeUIComponent.h"

namespace UPGRADE {

// The carrying-capacity entry: its name label also shows how many criminals the officer can
// lead now, "CAPACITY(2)".
class StackUIUpgrade : public UpgradeUIComponent {
 public:
  // Keeps the label's authored text as the name and takes the officer's stack.
  void Init() override;
  void UpdateUI() override;

  ENGINE_FIELDS(UpgradeUIComponent, _nameUpgrade)

 private:
  engine::Handle<engine::UIText> _nameUpgrade;
  std::string _name;
  engine::Handle<StackCharacterComponent> _stackCharacter;
};

}  // namespace UPGRADE
