#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/signals/TriggerStateType.h"
#include "framework/signals/ZoneType.h"
#include "framework/states/GameSystem.h"
#include "framework/utils/CollisionListener.h"

namespace engine {
class GameObject;
}
class EnemyBaseFSM;
class EnemySpawnSystem;
class MoneyAddSignal;
class PoliceStationComponent;
class ProgressBarUIComponent;
class StackCharacterComponent;
class TriggerZoneComponent;

// The station takes the criminals the officer brings. Standing in the prison zone fills its
// ring; full, the prison doors open and every carried criminal walks into a cell on its own.
// Each is paid for in flying coins as it passes the entrance; when all are inside the
// officer's hands are free, the ring empties and the doors close, and each jailed criminal
// goes once the camera no longer sees it. The wing doors open by the officer's level.
class PoliceStationSystem : public Morvane::GameSystem {
 public:
  // Its place among the listeners of the zones' signal.
  static constexpr int PRISON_ZONE_ORDER = 10;

  void OnInit() override;
  // The wing doors whose level the officer has reached open.
  void OnUpdate() override;
  void OnDestroy() override;

  // Opens (true) or closes every prison door.
  void UpdatePositionDoorsPrison(bool openDoor);

  // The criminals already paid for (destroyed ones are dropped at the next payment).
  const std::vector<engine::Handle<EnemyBaseFSM>>& EnemysInPrison() const { return _enemysInPrison; }
  // The ring of the prison zone, once the zone has announced itself.
  ProgressBarUIComponent* PrisonZoneProgressBar() const { return _prisonZoneProgressBar.Get(); }

 private:
  void PrisonZone(ZoneType zoneType, TriggerStateType triggerStateType, TriggerZoneComponent* triggerZone);
  engine::Routine PrisonZoneDelay();
  void SendToPrison(EnemyBaseFSM& enemy);
  // Whether every criminal the officer leads is in its cell (or gone).
  bool AllCarriedInPrison() const;
  void PoliceStation_TriggerEnter(engine::GameObject& other);
  void Pay(EnemyBaseFSM& enemy);
  void OnElementUIAction(float price);
  void WatchUntilOutOfView(EnemyBaseFSM& enemy);
  void CheckVisibleEnmeyInPrison(bool isVisible, engine::GameObject& object);
  StackCharacterComponent* OfficerStack() const;
  PoliceStationComponent* Station() const;

  MoneyAddSignal* _moneyAddSignal = nullptr;
  engine::Handle<EnemySpawnSystem> _enemySpawn;
  std::vector<engine::Handle<EnemyBaseFSM>> _enemysInPrison;
  engine::Handle<ProgressBarUIComponent> _prisonZoneProgressBar;
  engine::RoutineHandle _prisonZoneIE;

  // What this system listens to, so it can stop when it goes before them.
  engine::Handle<Morvane::CollisionListener> entrance_;
  std::vector<engine::Handle<EnemyBaseFSM>> watched_;
  bool listensToZones_ = false;
};
