#include "ui/upgrades/UIBaseUpgrade.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/UpgradeS.h"
#include "framework/utils/ConvertNumber.h"

namespace UPGRADE {
namespace {

// The price cut toward zero to whole coins. A price past the largest count a label can
// show reads as that count rather than wrapping round to a negative one.
std::int32_t WholePrice(float price) {
  constexpr float kMost = static_cast<float>(std::numeric_limits<std::int32_t>::max());
  if (!(price < kMost)) return std::numeric_limits<std::int32_t>::max();
  if (!(price > -kMost)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::trunc(price));
}

}  // namespace

void UIBaseUpgrade::Initialize() {
  Init();
  if (engine::UIButton* button = upgradeButton.Get()) {
    button->onClick.Subscribe(this, &UIBaseUpgrade::UpgradeOnClick);
    listenedButton_ = button;
  }
}

void UIBaseUpgrade::SetUpgradeBaseClass(std::shared_ptr<BaseUpgrade> upgrade) {
  upgradeBase = std::move(upgrade);
}

void UIBaseUpgrade::UpgradeOnClick() {
  engine().Module<engine::SignalBus>().Get<UpgradeS>().Dispatch(upgradeType_);
}

void UIBaseUpgrade::UpdateUI() {
  if (!upgradeBase) return;
  if (engine::UIText* level = levelUpgrade.Get())
    level->SetText(LEVEL_PREFIX + std::to_string(upgradeBase->CurrentLevelUpgrade() + 1));
  if (engine::UIText* price = priceUpgrade.Get())
    price->SetText(ConvertNumber::ConvertNumberToK(WholePrice(upgradeBase->CurrentPriceUpgrade())));
}

void UIBaseUpgrade::OnDestroy() {
  // The button can outlive the entry; it must not call into a destroyed one.
  if (engine::UIButton* button = listenedButton_.Get())
    button->onClick.Unsubscribe(this, &UIBaseUpgrade::UpgradeOnClick);
  listenedButton_.Reset();
}

void UIBaseUpgrade::VisitFields(engine::FieldVisitor& visitor) {
  engine::Component::VisitFields(visitor);
  engine::Visit(visitor, "UpgradeType", upgradeType_);
  ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, visitor, levelUpgrade, priceUpgrade, upgradeButton)
}

}  // namespace UPGRADE
