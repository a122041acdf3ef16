/*
 * Waits until a chosen zone can be bought, then shows it through another camera and finishes by
 * itself. OnBegin resolves the zone and the camera signal and starts Wait, which fetches the
 * records, polls Affordable and hands over to Show; Show aims the camera, dispatches the switch
 * and calls Complete after the viewing time. Nothing is bought or spent here.
 */
#include "tutorial/steps/BuyRegionStep.h"

#include "cameras/CameraSwitcherComponent.h"
#include "city/TriggerZoneComponent.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/signals/CameraSwitcherSignal.h"
#include "tutorial/DataBaseTutorial.h"
#include "tutorial/LookAtTargetComponent.h"
#include "tutorial/TutorialSystem.h"

namespace Snippets::Tutorial {

void BuyRegionStep::OnBegin() {
  engine::Engine& engine = System()->engine();
  DataBaseTutorial* database = DataBaseTutorial::Instance(engine);
  if (!database) return;
  _arrow = database->Arrow();
  if (LookAtTargetComponent* arrow = _arrow.Get()) {
    arrow->gameObject().SetActive(false);
    arrow->SetEnabled(false);
  }
  const auto& zones = database->BuyRegions();
  // An index below zero or past the end leaves an empty handle, for which Affordable stays false;
  // with 3 zones, 2 is the last index that resolves.
  _dataAreaBuy = _indexBuyRegion >= 0 && static_cast<std::size_t>(_indexBuyRegion) < zones.size()
                     ? zones[static_cast<std::size_t>(_indexBuyRegion)]
                     : engine::Handle<BuyComponent>();
  _cameraSwitcher = &engine.Module<engine::SignalBus>().Get<CameraSwitcherSignal>();
  database->StartRoutine(Wait(engine));
}

bool BuyRegionStep::Affordable() const {
  const BuyComponent* zone = _dataAreaBuy.Get();
  if (!zone || !_playerData) return false;
  const DataAreaBuy& record = zone->DataAreaBuy();
  // Both limits are inclusive: for level 2 and price 100, an officer at level 2 with 100 passes,
  // while with 99 he waits.
  return _playerData->LevelPlayer >= record.LevelPlayer &&
         record.Price <= static_cast<float>(_playerData->Money);
}

engine::Routine BuyRegionStep::Wait(engine::Engine& engine) {
  co_await engine::WaitForSeconds{DELAY_WAIT};
  const Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine);
  // Must be set before the wait below, because Affordable returns false for as long as _playerData
  // is null.
  _playerData = bootstrap ? bootstrap->PlayerData() : nullptr;
  _gameData = bootstrap ? bootstrap->GameData() : nullptr;
  co_await engine::WaitUntil{[this] { return Affordable(); }};
  co_await Show();
}

engine::Routine BuyRegionStep::Show() {
  BuyComponent* zone = _dataAreaBuy.Get();
  TriggerZoneComponent* pad =
      zone ? zone->gameObject().GetComponentInChildren<TriggerZoneComponent>(true) : nullptr;
  if (pad && _gameData)
    for (const engine::Handle<CameraSwitcherComponent>& handle : _gameData->Cameras)
      if (CameraSwitcherComponent* camera = handle.Get();
          camera && camera->CameraType() == CameraType::BuyRegionTutorial)
        if (engine::VirtualCamera* view = camera->VirtualCamera()) {
          // Aimed before the switch is dispatched, so the view is already on the pad when it takes
          // over.
          view->follow = &pad->gameObject();
          view->lookAt = &pad->gameObject();
        }
  if (_cameraSwitcher) _cameraSwitcher->Dispatch(CameraType::BuyRegionTutorial);
  co_await engine::WaitForSeconds{SHOW_TIME};
  Complete();
}

void BuyRegionStep::OnComplete() {
  if (_cameraSwitcher) _cameraSwitcher->Dispatch(CameraType::Player);
}

}  // namespace Snippets::Tutorial
