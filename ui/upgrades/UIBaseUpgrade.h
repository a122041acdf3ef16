#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "framework/records/BaseUpgrade.h"
#include "framework/records/UpgradeType.h"

namespace UPGRADE {

// One entry of the upgrade panel: which upgrade it shows, its level and price texts and its
// buy button. The upgrade system binds the upgrade of the same type to it at the start of
// the day. Only its subclasses are placed in scenes.
class UIBaseUpgrade : public engine::Component {
 public:
  ::UpgradeType UpgradeType() const { return upgradeType_; }
  BaseUpgrade* UpgradeBase() const { return upgradeBase.get(); }
  engine::UIText* LevelUpgrade() const { return levelUpgrade.Get(); }
  engine::UIText* PriceUpgrade() const { return priceUpgrade.Get(); }
  engine::UIButton* UpgradeButton() const { return upgradeButton.Get(); }

  // Init, then the button buys.
  void Initialize();
  void SetUpgradeBaseClass(std::shared_ptr<BaseUpgrade> upgrade);
  // Asks for the bound upgrade (UpgradeS with this entry's type).
  void UpgradeOnClick();

  virtual void Init() {}
  // "Level N" with N the level the next purchase buys, and the price in thousands form.
  virtual void UpdateUI();

  void OnDestroy() override;

  static constexpr const char* LEVEL_PREFIX = "Level ";

  void VisitFields(engine::FieldVisitor& visitor) override;

 protected:
  UIBaseUpgrade() = default;

  std::shared_ptr<BaseUpgrade> upgradeBase;
  engine::Handle<engine::UIText> levelUpgrade;
  engine::Handle<engine::UIText> priceUpgrade;
  engine::Handle<engine::UIButton> upgradeButton;

 private:
  ::UpgradeType upgradeType_ = ::UpgradeType::Stack;
  engine::Handle<engine::UIButton> listenedButton_;
};

}  // namespace UPGRADE
