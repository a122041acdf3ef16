/*
 * Shortly after the game starts, buys at most one purchase zone that the officer's level allows.
 * UnlockByLevel picks the zone and times the camera's return, while Unlock records the purchase,
 * turns the region camera to the zone and reports the event.
 */
#include "city/BuySystem.h"

#include <string>

#include "cameras/CameraSwitcherComponent.h"
#include "city/BuyComponent.h"
#include "city/RegionLevelComponent.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/CameraSwitcherSignal.h"
#include "services/BrellowHelper.h"

void BuySystem::OnInit() {
  StartRoutine(UnlockByLevel());
}

engine::Routine BuySystem::UnlockByLevel() {
  co_await engine::WaitForSeconds{UNLOCK_DELAY};
  for (const engine::Handle<BuyComponent>& handle : game->BuyComponents) {
    BuyComponent* zone = handle.Get();
    // A zone that has not read its stored record could be one bought on an earlier day.
    if (!zone || !zone->IsLoaded()) continue;
    const DataAreaBuy& data = zone->DataAreaBuy();
    // A level 3 officer passes over a zone asking for level 4 but can still get a later one asking
    // for 2.
    if (data.IsBuy || data.LevelPlayer > player->LevelPlayer) continue;
    Unlock(*zone);
    break;
  }
  // Reached even when no zone was unlocked, so the player camera is asked for either way.
  co_await engine::WaitForSeconds{CAMERA_VIEW_TIME};
  engine().Module<engine::SignalBus>().Get<CameraSwitcherSignal>().Dispatch(CameraType::Player);
}

void BuySystem::Unlock(BuyComponent& zone) {
  // Set before ActionBuy, which returns at once while the flag is false, and before SaveData,
  // which stores it.
  zone.DataAreaBuy().IsBuy = true;
  zone.ActionBuy();
  zone.SaveData();
  for (const engine::Handle<CameraSwitcherComponent>& handle : game->Cameras)
    if (CameraSwitcherComponent* camera = handle.Get())
      if (camera->CameraType() == CameraType::BuyRegionTutorial)
        if (engine::VirtualCamera* view = camera->VirtualCamera()) {
          // Aimed before the signal goes out, so the switch finds the camera already pointed at
          // this zone.
          view->follow = &zone.gameObject();
          view->lookAt = &zone.gameObject();
        }
  engine().Module<engine::SignalBus>().Get<CameraSwitcherSignal>().Dispatch(CameraType::BuyRegionTutorial);
  const RegionLevelComponent* region = zone.RegionLevel();
  BrellowHelper::Instance(engine()).CustomEvent(
      "unlock", "zone_name", engine::EnumName(region ? region->Region() : RegionType::None));
}
