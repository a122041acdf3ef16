#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/records/BaseUpgrade.h"
#include "framework/signals/TriggerStateType.h"
#include "framework/signals/ZoneType.h"
#include "framework/states/GameSystemWithScreen.h"
#include "ui/GameUI.h"

class CameraSwitcherSignal;
class ProgressBarUIComponent;
class TriggerZoneComponent;
namespace UPGRADE {
class UIBaseUpgrade;
}

// The upgrade pad and its panel. Standing on the pad until its ring fills opens the panel,
// shows the officer from the upgrade camera and has him salute; each button buys one level
// of its upgrade. The upgrades with their levels live in the save, and every day their
// levels are put on the new officer again. The pad goes away once the day's plan is met.
class UpgradeSystem : public Morvane::GameSystemWithScreen<GameUI> {
 public:
  // Seconds the officer takes to step onto the middle of the pad, and to turn to the camera.
  static constexpr float MOVE_TO_PAD_TIME = 0.15f;
  static constexpr float TURN_TO_CAMERA_TIME = 0.3f;

  // Restores the saved upgrades, binds each to its panel entry, puts the levels on the
  // officer, and listens to the buttons, the zones and the jailings.
  void OnInit() override;
  void OnDestroy() override;
  // The weapon gets its first damage back.
  void OnApplicationQuit() override;

  // Heard on ZoneTriggerSignal; only the upgrade pad counts.
  void ShowUpgradePanel(ZoneType zoneType, TriggerStateType triggerStateType,
                        TriggerZoneComponent* triggerZone);
  // Heard on UpgradeS: the first upgrade of that type is bought.
  void UpgardeAction(UpgradeType upgradeType);
  // Heard on CriminalIsJailedSignal: once the plan is met the pad goes away for the day.
  void OnCriminalIsJailed();

  const std::vector<std::shared_ptr<UPGRADE::BaseUpgrade>>& UpgradeBases() const { return _upgradeBases; }
  TriggerZoneComponent* UpgradeZone() const { return _upgradeZone.Get(); }
  // While the pad's ring is filling.
  bool ShowingPanel() const { return _showPanelUpgrade.Running(); }

  ENGINE_FIELDS(Morvane::GameSystemWithScreen<GameUI>, _upgradeBases)

 private:
  engine::Routine ShowPanel();
  // Leaving the pad: the ring, the panel and the view go back as they were.
  void ClosePanel();
  void SetPanelActive(bool on);

  std::vector<std::shared_ptr<UPGRADE::BaseUpgrade>> _upgradeBases;
  std::vector<engine::Handle<UPGRADE::UIBaseUpgrade>> upgradeUIBases;
  CameraSwitcherSignal* _cameraSwitcher = nullptr;
  engine::Handle<TriggerZoneComponent> _upgradeZone;
  engine::Handle<ProgressBarUIComponent> _progressBarUpgradeZone;
  engine::RoutineHandle _showPanelUpgrade;

  bool onPad_ = false;
  bool subscribed_ = false;
  // The step onto the pad and the turn to the camera, stopped when he walks off.
  engine::Tween moveToPad_;
  engine::Tween turnToCamera_;
};
