#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"
#include "framework/ui/UIScreen.h"
#include "ui/TrackingTargetUIComponent.h"

// The in-game HUD. A passive holder of widgets: the systems bound to it as their screen
// write the values, and it computes and listens to nothing itself.
class GameUI : public Morvane::UIScreen {
 public:
  // The upgrade panel, shown once the upgrade pad's ring has filled.
  engine::GameObject* UpgradePanel() const { return _upgradePanel.Get(); }
  // The money as a plain number; flying coins land on it.
  engine::UIText* Money() const { return _money.Get(); }
  // The day's progress as "jailed/plan".
  engine::UIText* ResultCaughtCriminals() const { return _resultCaughtCriminals.Get(); }
  // Experience towards the next level.
  engine::UISlider* Experience() const { return _experience.Get(); }
  // The day's progress as a fill: jailed ÷ plan.
  engine::UIImage* CaughtCriminals() const { return _caughtCriminals.Get(); }
  // The dark backdrop of the upgrade lesson.
  engine::GameObject* BlackBackgroundUpgrade() const { return _blackBackgroundUpgrade.Get(); }
  // The officer's level.
  engine::UIText* LevelPlayer() const { return _levelPlayer.Get(); }
  // The pointer to the nearest free criminal.
  TrackingTargetUIComponent* TrackingUI() const { return _trackingUI.Get(); }

  // For the close buttons of the screen's panels.
  void ClosePanel(engine::GameObject* panel) {
    if (panel) panel->SetActive(false);
  }

  ENGINE_FIELDS(Morvane::UIScreen, _upgradePanel, _money, _resultCaughtCriminals, _experience,
                _caughtCriminals, _blackBackgroundUpgrade, _levelPlayer, _trackingUI)

 private:
  engine::Handle<engine::GameObject> _upgradePanel;
  engine::Handle<engine::UIText> _money;
  engine::Handle<engine::UIText> _resultCaughtCriminals;
  engine::Handle<engine::UISlider> _experience;
  engine::Handle<engine::UIImage> _caughtCriminals;
  engine::Handle<engine::GameObject> _blackBackgroundUpgrade;
  engine::Handle<engine::UIText> _levelPlayer;
  engine::Handle<TrackingTargetUIComponent> _trackingUI;
};
