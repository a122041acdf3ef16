#pragma once
#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/UIButton.h"
#include "framework/states/GameSystemWithScreen.h"
#include "ui/FinishUI.h"

class CrimeRateSystem;

// The end of a working day: the result screen sums up the day (its number, the experience
// and money it earns, the criminals jailed, each district's crime rate from the morning's
// colour to the evening's), and its one button collects the reward in flying coins, adds the
// experience and a level, and restarts the scene for the next day. It belongs to the result
// state, so it starts up exactly when a day has ended.
class ResultSystem : public Morvane::GameSystemWithScreen<FinishUI> {
 public:
  // The backdrop's opacity once faded in, and how long that takes.
  static constexpr float BLACK_SCREEN_ALPHA = 0.95f;
  static constexpr float DURATION_FADE_BLACK_SCREEN = 1.0f;
  // Seconds for a district's bar to turn from the morning's colour to the evening's.
  static constexpr float DURATION_CRIME_RATE_COLOR = 2.5f;

  // Fills the screen, listens to its button, fades the backdrop in (the content follows) and
  // reports the level complete.
  void OnInit() override;
  void OnDestroy() override;

  // The button: the coins fly to the money counter, and the button goes dead so the reward is
  // collected once.
  void NextClick();
  // The last coin has landed: the money, the experience and a level are paid and the next day
  // starts.
  void OnElementUIAction();

  // A district's rate as a percentage of its full share.
  float ConvertCrimeRate(float rate) const;
  // Red above 70 %, yellow above 30 % up to 70 %, green at 30 % or less.
  glm::vec4 GetColorFromCrameRate(float percent) const;

  // The designers' three colours.
  const glm::vec4& Red() const { return _red; }
  const glm::vec4& Yellow() const { return _yellow; }
  const glm::vec4& Green() const { return _green; }
  std::int32_t RewardExperience() const { return _rewardExperience; }
  std::int32_t RewardMoney() const { return _rewardMoney; }

  ENGINE_FIELDS(Morvane::GameSystemWithScreen<FinishUI>, _red, _yellow, _green)

 private:
  // Once the backdrop is in: the content and each district's bar and percentage.
  void ShowContent();

  glm::vec4 _red{0.9f, 0.25f, 0.2f, 1.0f};
  glm::vec4 _yellow{0.95f, 0.78f, 0.2f, 1.0f};
  glm::vec4 _green{0.3f, 0.8f, 0.4f, 1.0f};
  std::int32_t _rewardExperience = 0;
  std::int32_t _rewardMoney = 0;
  CrimeRateSystem* _crimeRate = nullptr;
  engine::Handle<engine::UIButton> listenedButton_;
  bool collecting_ = false;  // the button was pressed
  bool paid_ = false;        // the reward was paid
};
