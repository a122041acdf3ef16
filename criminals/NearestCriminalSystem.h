#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/states/GameSystemWithScreen.h"
#include "ui/GameUI.h"

// Points the HUD arrow at a criminal: the free one nearest to the officer, chosen a moment
// after the day starts and again after every arrest, and followed in between even when
// another one comes closer.
class NearestCriminalSystem : public Morvane::GameSystemWithScreen<GameUI> {
 public:
  // Seconds after the start before the first choice (the crime rate has thinned the
  // criminals out by then).
  static constexpr float DELAY_FIRST_TARGET = 1.0f;

  void OnInit() override;
  void OnUpdate() override;

  // The nearest criminal at large that is not arrested (the first in the list on a tie);
  // none when there is no such criminal or no officer.
  void FindNearestCriminal();

  engine::GameObject* Target() const { return _target.Get(); }

 private:
  engine::Routine FindAfterDelay();

  engine::Handle<engine::GameObject> _target;
};
