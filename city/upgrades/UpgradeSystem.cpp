/*
 * Runs the upgrade pad from save to screen. OnInit merges the saved upgrades into the designers'
 * list, ties each one to its panel entry, and then starts listening on the signal bus. From there
 * the zone signal drives everything: Start remembers the pad and its ring, Enter starts the
 * ShowPanel routine, and Exit undoes it through ClosePanel. The routine handle, the two tweens and
 * onPad_ are the state that opening and closing share. Start has to be heard before Enter, because
 * ShowPanel works on the ring and the pad stored there.
 */
#include "city/upgrades/UpgradeSystem.h"

#include <stdexcept>
#include <string>

#include "city/TriggerZoneComponent.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TransformTweens.h"
#include "framework/signals/CameraSwitcherSignal.h"
#include "framework/signals/CriminalIsJailedSignal.h"
#include "framework/signals/UpgradeS.h"
#include "framework/signals/ZoneTriggerSignal.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "ui/ProgressBarUIComponent.h"
#include "ui/upgrades/UIBaseUpgrade.h"

void UpgradeSystem::OnInit() {
  auto& bus = engine().Module<engine::SignalBus>();
  _cameraSwitcher = &bus.Get<CameraSwitcherSignal>();

  // A save that has been through a start carries the upgrades with their levels; they take
  // the designers' places by index.
  if (player->IsFirstOpenGame) {
    // Only the overlap is taken from the save. With three designed upgrades and two saved ones,
    // the first two come from the save and the third keeps the designers' object. Saved entries
    // beyond the designed count are dropped by the assignment below.
    const std::size_t kept = std::min(_upgradeBases.size(), player->Upgrades.size());
    for (std::size_t i = 0; i < kept; ++i) _upgradeBases[i] = player->Upgrades[i];
  }
  // This copies shared pointers, not upgrades, so the player data and this system hold the same
  // objects and a change made through one is seen through the other.
  player->Upgrades = _upgradeBases;

  upgradeUIBases.clear();
  for (UPGRADE::UIBaseUpgrade* entry : scene().FindObjectsOfType<UPGRADE::UIBaseUpgrade>(true))
    upgradeUIBases.emplace_back(entry);
  for (const std::shared_ptr<UPGRADE::BaseUpgrade>& upgrade : _upgradeBases) {
    if (!upgrade) throw std::logic_error("UpgradeSystem: an entry of _upgradeBases holds no upgrade");
    UPGRADE::UIBaseUpgrade* entry = nullptr;
    // The first entry of the matching type wins. A dead handle is skipped, and a type without an
    // entry stops the start with an exception.
    for (const engine::Handle<UPGRADE::UIBaseUpgrade>& handle : upgradeUIBases)
      if (UPGRADE::UIBaseUpgrade* candidate = handle.Get();
          candidate && candidate->UpgradeType() == upgrade->UpgradeType()) {
        entry = candidate;
        break;
      }
    if (!entry)
      throw std::logic_error("UpgradeSystem: the scene has no upgrade panel entry of type " +
                             engine::EnumName(upgrade->UpgradeType()));
    // Each side is handed the other before its own Initialize runs, so both can already use the
    // link there. Keep that order when adding steps.
    entry->SetUpgradeBaseClass(upgrade);
    entry->Initialize();
    upgrade->SetUI(entry);
    upgrade->Initialize(engine());
  }

  // Set only after every upgrade is bound. True means that a start has been completed, and it is
  // what makes the next OnInit read the upgrades from the save.
  player->IsFirstOpenGame = true;

  bus.Get<UpgradeS>().AddListener(this, &UpgradeSystem::UpgardeAction, 0);
  bus.Get<ZoneTriggerSignal>().AddListener(this, &UpgradeSystem::ShowUpgradePanel, 0);
  bus.Get<CriminalIsJailedSignal>().AddListener(this, &UpgradeSystem::OnCriminalIsJailed, 0);
  // Raised last, so if a throw above ends OnInit early, OnDestroy does not try to remove listeners
  // that were never added.
  subscribed_ = true;
}

void UpgradeSystem::OnDestroy() {
  // A bus that was cleared at restart has forgotten us already; asking would make new signals.
  auto& bus = engine().Module<engine::SignalBus>();
  // The removals must name the same methods that OnInit registered. A listener added there needs
  // its counterpart here, or the bus would keep a pointer to a destroyed system.
  if (subscribed_) {
    if (bus.Has<UpgradeS>()) bus.Get<UpgradeS>().RemoveListener(this, &UpgradeSystem::UpgardeAction);
    if (bus.Has<ZoneTriggerSignal>())
      bus.Get<ZoneTriggerSignal>().RemoveListener(this, &UpgradeSystem::ShowUpgradePanel);
    if (bus.Has<CriminalIsJailedSignal>())
      bus.Get<CriminalIsJailedSignal>().RemoveListener(this, &UpgradeSystem::OnCriminalIsJailed);
  }
  subscribed_ = false;
}

void UpgradeSystem::OnApplicationQuit() {
  for (const std::shared_ptr<UPGRADE::BaseUpgrade>& upgrade : _upgradeBases)
    if (upgrade) upgrade->OnQuitGame();
}

void UpgradeSystem::ShowUpgradePanel(ZoneType zoneType, TriggerStateType triggerStateType,
                                     TriggerZoneComponent* triggerZone) {
  if (zoneType != ZoneType::Upgrade) return;
  switch (triggerStateType) {
    case TriggerStateType::Start:
      _upgradeZone = triggerZone;
      // A pad without a ring leaves this handle empty. ShowPanel then ends at its check after the
      // wait, and the panel does not open.
      _progressBarUpgradeZone =
          triggerZone ? triggerZone->gameObject().GetComponentInChildren<ProgressBarUIComponent>(true)
                      : nullptr;
      break;
    case TriggerStateType::Enter:
      onPad_ = true;
      // A second Enter without an Exit restarts the wait instead of leaving two routines that
      // would both open the panel.
      StopRoutine(_showPanelUpgrade);
      _showPanelUpgrade = StartRoutine(ShowPanel());
      break;
    case TriggerStateType::Exit:
      onPad_ = false;
      ClosePanel();
      break;
    default:
      break;
  }
}

engine::Routine UpgradeSystem::ShowPanel() {
  // The routine is suspended here while the ring fills. Leaving the pad meanwhile stops it through
  // ClosePanel, so nothing below runs. The officer and the pad are looked up only after the wait,
  // since either may have gone during it.
  co_await ProgressBarUIComponent::FillRing(_progressBarUpgradeZone);
  if (!_progressBarUpgradeZone) co_return;  // the ring went away before it filled
  SetPanelActive(true);
  PlayerDataComponent* officer = game->PlayerData.Get();
  TriggerZoneComponent* pad = _upgradeZone.Get();
  if (officer && pad)
    moveToPad_ = engine::tween::Move(officer->transform(), pad->transform().position(), MOVE_TO_PAD_TIME);
  if (_cameraSwitcher) _cameraSwitcher->Dispatch(CameraType::Upgrade);
  const engine::Camera* camera = engine::Camera::Main(scene());
  if (officer && camera) {
    // The callback runs when the turn ends, TURN_TO_CAMERA_TIME later. It captures a handle rather
    // than the raw pointer because the officer may have been destroyed by then.
    engine::Handle<PlayerDataComponent> hub(officer);
    turnToCamera_ =
        engine::tween::LookAtY(officer->transform(), camera->transform().position(), TURN_TO_CAMERA_TIME)
            .OnComplete([hub] {
              PlayerDataComponent* him = hub.Get();
              if (!him) return;
              // Put away until he walks again (the move state shows it).
              const WeaponComponent* holder = him->Weapon();
              if (WeaponDataComponent* weapon = holder ? holder->WeaponData() : nullptr)
                weapon->gameObject().SetActive(false);
              const PlayerFSM* machine = him->PlayerFSM();
              if (engine::Animator* animator = machine ? machine->Animator() : nullptr)
                animator->SetTrigger("Salute");
            });
  }
  _showPanelUpgrade = {};
}

void UpgradeSystem::ClosePanel() {
  // Stopped before anything is put back. A routine still waiting on the ring could otherwise
  // resume later and open the panel with nobody on the pad.
  StopRoutine(_showPanelUpgrade);
  // Walked off mid-way: he is not pulled back onto the pad, nor put to saluting.
  moveToPad_.Kill();
  turnToCamera_.Kill();
  if (_cameraSwitcher) _cameraSwitcher->Dispatch(CameraType::Player);
  SetPanelActive(false);
  if (ProgressBarUIComponent* ring = _progressBarUpgradeZone.Get()) ring->DecreaseValue(1.0f);
}

void UpgradeSystem::SetPanelActive(bool on) {
  if (engine::GameObject* panel = screen ? screen->UpgradePanel() : nullptr) panel->SetActive(on);
}

void UpgradeSystem::UpgardeAction(UpgradeType upgradeType) {
  // Upgrades are searched in list order and the search ends at the first match, so a second
  // upgrade of the same type is not reached. A type that is not in the list does nothing.
  for (const std::shared_ptr<UPGRADE::BaseUpgrade>& upgrade : _upgradeBases)
    if (upgrade && upgrade->UpgradeType() == upgradeType) {
      upgrade->UpgradeAction();
      return;
    }
}

void UpgradeSystem::OnCriminalIsJailed() {
  TriggerZoneComponent* pad = _upgradeZone.Get();
  // Reaching the target is enough: with a target of 5, a count of 4 returns here and a count of 5
  // goes on. Later arrests pass this test too, but with onPad_ already false they only switch the
  // pad off again.
  if (!pad || game->CurrentCountCoughtCriminals < player->TargetCoughtCriminals) return;
  // A pad switched off under the officer tells nobody he left it: close what it opened.
  if (onPad_) {
    onPad_ = false;
    // Closed while the pad is still active, because the ring that ClosePanel lowers sits on the
    // pad's own object or beneath it.
    ClosePanel();
  }
  pad->gameObject().SetActive(false);
}
