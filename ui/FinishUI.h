#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/ui/UIScreen.h"

// The end-of-day result screen. A passive holder of widgets: the result system writes them
// and listens to its button.
class FinishUI : public Morvane::UIScreen {
 public:
  // The experience the day earns.
  engine::UIText* Experience() const { return _experince.Get(); }
  // The money the day earns.
  engine::UIText* MoneyReward() const { return _moneyReward.Get(); }
  // The criminals jailed today.
  engine::UIText* CriminalsArrested() const { return _criminalsArrested.Get(); }
  // The dark backdrop that fades in.
  engine::UIImage* BlackScreen() const { return _blackScreen.Get(); }
  // Collects the reward.
  engine::UIButton* Next() const { return _next.Get(); }
  // The panel with the texts, the button and the districts; hidden until the backdrop is in.
  engine::GameObject* UIContent() const { return _uiContent.Get(); }
  // Which working day this was.
  engine::UIText* Day() const { return _day.Get(); }

  ENGINE_FIELDS(Morvane::UIScreen, _experince, _moneyReward, _criminalsArrested, _blackScreen, _next,
                _uiContent, _day)

 private:
  engine::Handle<engine::UIText> _experince;
  engine::Handle<engine::UIText> _moneyReward;
  engine::Handle<engine::UIText> _criminalsArrested;
  engine::Handle<engine::UIImage> _blackScreen;
  engine::Handle<engine::UIButton> _next;
  engine::Handle<engine::GameObject> _uiContent;
  engine::Handle<engine::UIText> _day;
};
