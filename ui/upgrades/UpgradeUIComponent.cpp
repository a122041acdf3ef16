/*
 * Money changes and the first setup both lead to the same delayed check, which compares the bound
 * upgrade's price with the balance and sets the material of the row's images. The images are
 * gathered once in Init, so ones switched on later are not in the list. Destruction takes the
 * entry off the money signal.
 */
#include "ui/upgrades/UpgradeUIComponent.h"

#include "engine/core/Engine.h"
#include "engine/signals/SignalBus.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/signals/MoneyAddSignal.h"

namespace UPGRADE {
namespace {

void CollectImages(engine::GameObject& object, std::vector<engine::Handle<engine::UIImage>>& out) {
  for (engine::UIImage* image : object.GetComponents<engine::UIImage>()) out.emplace_back(image);
  // A switched-off child is skipped with its whole subtree; the starting object itself is not
  // tested.
  for (engine::Transform* child : object.transform().children())
    if (child->gameObject().activeSelf()) CollectImages(child->gameObject(), out);
}

}  // namespace

void UpgradeUIComponent::Init() {
  images.clear();
  if (engine::GameObject* root = rootObject.Get()) CollectImages(*root, images);
  CheckMoney(0.0f);
  engine().Module<engine::SignalBus>().Get<MoneyAddSignal>().AddListener(this,
                                                                         &UpgradeUIComponent::CheckMoney, 10);
  listening_ = true;
}

void UpgradeUIComponent::CheckMoney(float) {
  // Quick changes each start their own wait, which is harmless because every check reads the
  // balance afresh.
  engine().routines().Start(CheckMoneyLater(this), nullptr);
}

engine::Routine UpgradeUIComponent::CheckMoneyLater(engine::Handle<UpgradeUIComponent> entry) {
  co_await engine::WaitForSecondsRealtime{CHECK_MONEY_DELAY};
  if (UpgradeUIComponent* alive = entry.Get()) alive->ShowAffordable();
}

void UpgradeUIComponent::ShowAffordable() {
  const Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine());
  const Morvane::PlayerData* record = bootstrap ? bootstrap->PlayerData() : nullptr;
  // With no upgrade bound or no player data the row keeps its current look until a later check.
  if (!upgradeBase || !record) return;
  // An exact match is affordable: price 500 with money 500 gives false, with money 499 true.
  const bool tooDear = upgradeBase->CurrentPriceUpgrade() > static_cast<float>(record->Money);
  for (const engine::Handle<engine::UIImage>& handle : images)
    if (engine::UIImage* image = handle.Get()) image->SetMaterial(tooDear ? grayScale : std::string());
}

void UpgradeUIComponent::OnDestroy() {
  UIBaseUpgrade::OnDestroy();
  // A bus that was cleared at restart has forgotten us already; asking would make a new signal.
  auto& bus = engine().Module<engine::SignalBus>();
  // The flag covers an entry destroyed before Init ran, which has no listener to remove.
  if (listening_ && bus.Has<MoneyAddSignal>())
    bus.Get<MoneyAddSignal>().RemoveListener(this, &UpgradeUIComponent::CheckMoney);
  listening_ = false;
}

}  // namespace UPGRADE
