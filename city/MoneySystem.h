#pragma once
#include <cstdint>

#include "framework/states/GameSystemWithScreen.h"
#include "ui/GameUI.h"

// Keeps the officer's money: the balance changes only through MoneyAddSignal (income
// positive, spending negative), in whole coins, never below zero, and every change shows on
// the HUD and is saved.
class MoneySystem : public Morvane::GameSystemWithScreen<GameUI> {
 public:
  // What a fresh save starts with.
  static constexpr float START_MONEY = 25.0f;

  // The start bonus of a fresh save, the first display, and listening to the money signal.
  void OnInit() override;
  void OnDestroy() override;

  // Heard on MoneyAddSignal: adds the amount cut toward zero to whole coins (2.9 adds 2,
  // -2.9 takes 2), keeps the balance within 0 and the largest balance a save holds, shows
  // it and saves.
  void AddMoney(float money);
  // The HUD's money text: the balance as a plain number.
  void UpdateUI(std::int32_t money);

 private:
  bool subscribed_ = false;
};
