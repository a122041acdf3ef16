#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIImage.h"
#include "ui/upgrades/UIBaseUpgrade.h"

namespace UPGRADE {

// A panel entry that greys itself while its upgrade costs more than the money there is:
// every image of its row takes the grey material, and loses it again once the money is there.
class UpgradeUIComponent : public UIBaseUpgrade {
 public:
  // Seconds from a change of money to the look that follows it.
  static constexpr float CHECK_MONEY_DELAY = 0.3f;

  engine::GameObject* RootObject() const { return rootObject.Get(); }
  const std::vector<engine::Handle<engine::UIImage>>& Images() const { return images; }

  // Collects the row's images, checks the money once and again after every change of it.
  void Init() override;
  // Heard on MoneyAddSignal after the money system has changed the balance; the amount is
  // not needed, the balance is read when the delay is over.
  void CheckMoney(float money);

  void OnDestroy() override;

  ENGINE_FIELDS(UIBaseUpgrade, grayScale, rootObject)

 protected:
  // The material of the grey look.
  std::string grayScale;
  engine::Handle<engine::GameObject> rootObject;
  // The images on the root object and its children that are switched on.
  std::vector<engine::Handle<engine::UIImage>> images;

 private:
  // Runs on the engine rather than on the entry, which sits in a hidden panel most of the
  // day; it looks the entry up again when the delay is over.
  static engine::Routine CheckMoneyLater(engine::Handle<UpgradeUIComponent> entry);
  void ShowAffordable();

  bool listening_ = false;
};

}  // namespace UPGRADE
