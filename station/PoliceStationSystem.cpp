/*
 * Carries a delivery of criminals from the officer's entry into the prison zone to their removal
 * from the game. The zone's signal starts a routine that spans many frames; meanwhile the entrance
 * trigger pays for arrivals, and the camera's callback later hands the jailed ones to the spawner
 * to be destroyed. _enemysInPrison links the routine and the trigger, as it marks who has been
 * paid for. The zone must have sent Start before a delivery can get past its ring, and OnDestroy
 * takes back the subscriptions made along the way.
 */
#include "station/PoliceStationSystem.h"

#include <algorithm>

#include "cameras/CameraVisibleObjectComponent.h"
#include "city/BuyComponent.h"
#include "city/TriggerZoneComponent.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/EnemySpawnSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/signals/MoneyAddSignal.h"
#include "framework/signals/ZoneTriggerSignal.h"
#include "player/PlayerDataComponent.h"
#include "player/StackCharacterComponent.h"
#include "station/PoliceStationComponent.h"
#include "ui/ElementUILogoType.h"
#include "ui/ProgressBarUIComponent.h"
#include "ui/TriggeringActionType.h"
#include "ui/UIElementSystem.h"

namespace {

// A dynamic_cast of null gives null, so an item that is gone and one that is no criminal look the
// same to the callers, which skip both.
EnemyBaseFSM* AsCriminal(const engine::Handle<FSMBehaviour>& item) {
  return dynamic_cast<EnemyBaseFSM*>(item.Get());
}

}  // namespace

void PoliceStationSystem::OnInit() {
  _enemysInPrison.clear();
  engine::SignalBus& bus = engine().Module<engine::SignalBus>();
  _moneyAddSignal = &bus.Get<MoneyAddSignal>();
  _enemySpawn = Morvane::Bootstrap::Instance(engine())->GetSystem<EnemySpawnSystem>();
  // Without a station or its trigger nothing is heard at the entrance; PrisonZoneDelay then pays
  // for each criminal once it is in its cell.
  if (PoliceStationComponent* station = Station())
    if (Morvane::CollisionListener* entrance = station->PoliceStationTrigger()) {
      entrance->TriggerEnterEvent.Subscribe(this, &PoliceStationSystem::PoliceStation_TriggerEnter);
      // Kept so that OnDestroy unsubscribes from this very listener, without asking the station
      // for it again.
      entrance_ = entrance;
    }
  bus.Get<ZoneTriggerSignal>().AddListener(this, &PoliceStationSystem::PrisonZone, PRISON_ZONE_ORDER);
  listensToZones_ = true;
}

void PoliceStationSystem::OnUpdate() {
  const PoliceStationComponent* station = Station();
  if (!station) return;
  for (const engine::Handle<DoorPoliceStationComponent>& handle : station->Doors()) {
    DoorPoliceStationComponent* door = handle.Get();
    // Open doors are passed over, so OpenDoor is not repeated every frame.
    if (!door || door->IsOpen()) continue;
    const BuyComponent* zone = door->BuyComponent();
    // The zone's level is the lowest that opens the door: with 3 set, an officer of level 2 leaves
    // it shut and one of level 3 or 4 opens it. A door without a purchase zone is not opened here.
    if (zone && player->LevelPlayer >= zone->DataAreaBuy().LevelPlayer) door->OpenDoor();
  }
}

void PoliceStationSystem::OnDestroy() {
  if (Morvane::CollisionListener* entrance = entrance_.Get())
    entrance->TriggerEnterEvent.Unsubscribe(this, &PoliceStationSystem::PoliceStation_TriggerEnter);
  // A bus that was cleared at restart has forgotten us already; asking would make a new signal.
  engine::SignalBus& bus = engine().Module<engine::SignalBus>();
  if (listensToZones_ && bus.Has<ZoneTriggerSignal>())
    bus.Get<ZoneTriggerSignal>().RemoveListener(this, &PoliceStationSystem::PrisonZone);
  listensToZones_ = false;
  // Criminals still in view hold a subscription to this system, which must end before the system
  // does.
  for (const engine::Handle<EnemyBaseFSM>& handle : watched_)
    if (EnemyBaseFSM* enemy = handle.Get())
      if (CameraVisibleObjectComponent* seen = enemy->VisibleObject())
        seen->OnStatusVisibleObject.Unsubscribe(this, &PoliceStationSystem::CheckVisibleEnmeyInPrison);
  watched_.clear();
  GameSystem::OnDestroy();
}

void PoliceStationSystem::UpdatePositionDoorsPrison(bool openDoor) {
  const PoliceStationComponent* station = Station();
  if (!station) return;
  for (const engine::Handle<DoorPrisonComponent>& handle : station->DoorsPrison())
    if (DoorPrisonComponent* door = handle.Get()) openDoor ? door->OpenDoor() : door->CloseDoor();
}

// Start only stores the ring, and does so before the stack is looked at, so the ring is known even
// while the officer leads nobody. Enter and Exit do nothing when his stack is missing or empty.
void PoliceStationSystem::PrisonZone(ZoneType zoneType, TriggerStateType triggerStateType,
                                     TriggerZoneComponent* triggerZone) {
  if (zoneType != ZoneType::Prison) return;
  if (triggerStateType == TriggerStateType::Start) {
    if (triggerZone)
      _prisonZoneProgressBar = triggerZone->gameObject().GetComponentInChildren<ProgressBarUIComponent>(true);
    return;
  }
  const StackCharacterComponent* stack = OfficerStack();
  if (!stack || stack->Items().empty()) return;
  if (triggerStateType == TriggerStateType::Enter) _prisonZoneIE = StartRoutine(PrisonZoneDelay());
  if (triggerStateType == TriggerStateType::Exit) StopRoutine(_prisonZoneIE);
  // Once he has come in with prisoners the delivery goes on, whether he stays or not.
  StartRoutine(PrisonZoneDelay());
}

engine::Routine PoliceStationSystem::PrisonZoneDelay() {
  co_await ProgressBarUIComponent::FillRing(_prisonZoneProgressBar);
  if (!_prisonZoneProgressBar) co_return;  // the ring went away with its zone
  UpdatePositionDoorsPrison(true);
  if (StackCharacterComponent* stack = OfficerStack()) {
    // A copy, so the loop does not depend on the stack staying unchanged while states are
    // switched.
    const std::vector<engine::Handle<FSMBehaviour>> carried = stack->Items();
    for (const engine::Handle<FSMBehaviour>& item : carried)
      if (EnemyBaseFSM* enemy = AsCriminal(item)) SendToPrison(*enemy);
  }
  bool inside = false;
  // The count comes before the wait, so at least one frame passes between the last count and the
  // unloading below, and the stack may have changed by then.
  do {
    inside = AllCarriedInPrison();
    co_await engine::NextFrame{};
  } while (!inside);
  if (StackCharacterComponent* stack = OfficerStack()) {
    // RemoveItem changes the stack during this loop, so the loop walks a copy.
    const std::vector<engine::Handle<FSMBehaviour>> carried = stack->Items();
    bool everyoneDelivered = true;
    for (const engine::Handle<FSMBehaviour>& item : carried) {
      EnemyBaseFSM* enemy = AsCriminal(item);
      if (enemy && !enemy->InPrison()) {
        // Arrested in the frame since the count: he still leads this one.
        everyoneDelivered = false;
        continue;
      }
      if (!enemy) continue;
      // Paid as it passed the entrance; one that got in some other way is paid now.
      if (std::find(_enemysInPrison.begin(), _enemysInPrison.end(), enemy) == _enemysInPrison.end())
        Pay(*enemy);
      WatchUntilOutOfView(*enemy);
      stack->RemoveItem(enemy);
    }
    // Clearing also drops entries that are gone or are no criminals, which the loop skipped. With
    // a newcomer still led, the stack must stay, or he would be lost from it.
    if (everyoneDelivered) stack->ClearStack();
  }
  // The ring is looked up again because its zone may have gone during the wait; the doors close
  // either way.
  if (ProgressBarUIComponent* ring = _prisonZoneProgressBar.Get()) ring->DecreaseValue(1.0f);
  UpdatePositionDoorsPrison(false);
}

// The spawner is told even when the state is left alone, so the criminal leaves its free list in
// both cases.
void PoliceStationSystem::SendToPrison(EnemyBaseFSM& enemy) {
  // Sent once: sending it again would pick it a new cell and count it jailed a second time.
  if (!enemy.InPrison() && !enemy.IsInStateOf(enemy.RunToPrison())) enemy.EditState(enemy.RunToPrison());
  if (EnemySpawnSystem* spawner = _enemySpawn.Get()) spawner->RemoveEnemyFree(enemy);
}

// Only a live criminal outside its cell holds the delivery up. Of three items, one jailed, one
// destroyed and one still walking, the answer is false until the walker is in. A missing stack
// counts as done, so the routine cannot wait forever on an officer who is gone.
bool PoliceStationSystem::AllCarriedInPrison() const {
  const StackCharacterComponent* stack = OfficerStack();
  if (!stack) return true;
  for (const engine::Handle<FSMBehaviour>& item : stack->Items())
    if (const EnemyBaseFSM* enemy = AsCriminal(item); enemy && !enemy->InPrison()) return false;
  return true;
}

void PoliceStationSystem::PoliceStation_TriggerEnter(engine::GameObject& other) {
  EnemyBaseFSM* enemy = other.GetComponent<EnemyBaseFSM>();
  if (!enemy) return;
  std::erase_if(_enemysInPrison, [](const engine::Handle<EnemyBaseFSM>& h) { return !h.Get(); });
  if (std::find(_enemysInPrison.begin(), _enemysInPrison.end(), enemy) != _enemysInPrison.end()) return;
  // Only a criminal already sent to a cell earns money here; one merely led through the entrance
  // is paid for later.
  if (!enemy->IsInStateOf(enemy->RunToPrison())) return;
  Pay(*enemy);
}

void PoliceStationSystem::Pay(EnemyBaseFSM& enemy) {
  // The reward is read now: the criminal may be gone by the time the last coin lands.
  const float price = enemy.PriceEnemy;
  // The coins may land after this system is gone; the handle then gives null and the callback does
  // nothing.
  engine::Handle<PoliceStationSystem> self(this);
  auto paid = [self, price] {
    if (PoliceStationSystem* station = self.Get()) station->OnElementUIAction(price);
  };
  if (UIElementSystem* icons = UIElementSystem::Instance(engine()))
    icons->StartAnimElements(ElementUILogoType::Money, config->PricePerEnemy(), {0.0f, 0.0f}, {0.0f, 0.0f},
                             paid, TriggeringActionType::End);
  else
    paid();  // no coins to fly: the money must still arrive
  // This entry is what keeps the entrance and the routine from paying for the same criminal twice.
  _enemysInPrison.emplace_back(&enemy);
}

void PoliceStationSystem::OnElementUIAction(float price) {
  if (_moneyAddSignal) _moneyAddSignal->Dispatch(price);
}

void PoliceStationSystem::WatchUntilOutOfView(EnemyBaseFSM& enemy) {
  CameraVisibleObjectComponent* seen = enemy.VisibleObject();
  if (!seen) return;
  // A criminal already watched is not subscribed a second time.
  if (std::find(watched_.begin(), watched_.end(), &enemy) == watched_.end()) {
    seen->OnStatusVisibleObject.Subscribe(this, &PoliceStationSystem::CheckVisibleEnmeyInPrison);
    watched_.emplace_back(&enemy);
  }
  // Out of view already, it would never hear the camera lose it.
  if (!seen->IsVisible()) CheckVisibleEnmeyInPrison(false, seen->gameObject());
}

void PoliceStationSystem::CheckVisibleEnmeyInPrison(bool isVisible, engine::GameObject& object) {
  if (isVisible) return;
  // The camera component may sit on a child object, so the criminal is searched for upward from
  // it.
  EnemyBaseFSM* enemy = object.GetComponentInParent<EnemyBaseFSM>();
  if (!enemy) return;
  if (CameraVisibleObjectComponent* seen = enemy->VisibleObject())
    seen->OnStatusVisibleObject.Unsubscribe(this, &PoliceStationSystem::CheckVisibleEnmeyInPrison);
  std::erase_if(watched_,
                [enemy](const engine::Handle<EnemyBaseFSM>& h) { return !h.Get() || h.Get() == enemy; });
  // Its removal is under way already.
  if (enemy->gameObject().IsDestroying()) return;
  if (EnemySpawnSystem* spawner = _enemySpawn.Get()) spawner->DestroyEnemy(*enemy);
}

// Null when the game data, the officer or his stack is missing; callers take that as nobody being
// led.
StackCharacterComponent* PoliceStationSystem::OfficerStack() const {
  const PlayerDataComponent* officer = game ? game->PlayerData.Get() : nullptr;
  return officer ? officer->Stack() : nullptr;
}

PoliceStationComponent* PoliceStationSystem::Station() const {
  return game ? game->PoliceStation.Get() : nullptr;
}
