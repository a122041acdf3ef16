/*
 * Runs the result screen from the day's totals to the restart. OnInit fixes both rewards and fills
 * the labels, then fades the backdrop, whose completion calls ShowContent. NextClick sends the
 * coins off, and the last landing calls OnElementUIAction, which pays the amounts stored in
 * OnInit. Callbacks that may fire later hold a handle to the system and do nothing once it is
 * gone.
 */
#include "ui/ResultSystem.h"

#include <cmath>
#include <string>
#include <vector>

#include "criminals/CrimeRateSystem.h"
#include "criminals/PartLevelComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/signals/MoneyAddSignal.h"
#include "services/BrellowHelper.h"
#include "services/VibrateSystem.h"
#include "ui/CrimeRateUIComponent.h"
#include "ui/UIElementSystem.h"

namespace {

// The first live district of the type in list order; dead handles are skipped, and null means
// there is none.
PartLevelComponent* FirstDistrict(const Morvane::GameData& game, PartLevelType type) {
  for (const engine::Handle<PartLevelComponent>& district : game.PartsLevel)
    if (PartLevelComponent* d = district.Get(); d && d->PartLevelType() == type) return d;
  return nullptr;
}

void SetText(engine::UIText* text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace

void ResultSystem::OnInit() {
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine()))
    _crimeRate = bootstrap->GetSystem<CrimeRateSystem>();
  const std::int32_t jailed = game->CurrentCountCoughtCriminals;
  // Both rewards grow with the arrests: 3 jailed at 50 coins each pay 150, and a day without
  // arrests pays 0.
  _rewardExperience = config->ExperienceReward() * jailed;
  _rewardMoney = config->MoneyReward() * jailed;
  if (screen) {
    if (engine::GameObject* content = screen->UIContent()) content->SetActive(false);
    SetText(screen->Day(), "DAY " + std::to_string(player->DayWorking));
    SetText(screen->Experience(), std::to_string(_rewardExperience));
    SetText(screen->MoneyReward(), std::to_string(_rewardMoney));
    SetText(screen->CriminalsArrested(), std::to_string(jailed));
    if (engine::UIButton* next = screen->Next()) {
      next->onClick.Subscribe(this, &ResultSystem::NextClick);
      // Remembered so that OnDestroy unsubscribes from the same button without going through the
      // screen again.
      listenedButton_ = engine::Handle<engine::UIButton>(next);
    }
    if (engine::UIImage* black = screen->BlackScreen()) {
      const engine::Handle<ResultSystem> self(this);
      engine()
          .Module<engine::TweenManager>()
          .To<float>(
              black, [black] { return black->alpha(); }, [black](float a) { black->SetAlpha(a); },
              BLACK_SCREEN_ALPHA, DURATION_FADE_BLACK_SCREEN)
          .OnComplete([self] {
            if (ResultSystem* result = self.Get()) result->ShowContent();
          });
    } else {
      // With no backdrop there is no fade to complete, so the content is shown directly.
      ShowContent();
    }
  }
  // Level advances as soon as the result starts, before the button is pressed; LevelPlayer waits
  // for the payment.
  player->Level += 1;
  BrellowHelper::Instance(engine()).LevelComplete();
}

void ResultSystem::OnDestroy() {
  if (engine::UIButton* next = listenedButton_.Get())
    next->onClick.Unsubscribe(this, &ResultSystem::NextClick);
}

void ResultSystem::ShowContent() {
  engine::GameObject* content = screen ? screen->UIContent() : nullptr;
  if (!content) return;
  content->SetActive(true);
  auto& tweens = engine().Module<engine::TweenManager>();
  for (CrimeRateUIComponent* widget : content->GetComponentsInChildren<CrimeRateUIComponent>()) {
    // A widget for a district this level lacks has nothing to show, and stays as authored.
    const PartLevelComponent* district = FirstDistrict(*game, widget->PartLevelType());
    if (!district) continue;
    const float start = ConvertCrimeRate(district->StartCrimeRate);
    const float current = ConvertCrimeRate(district->CurrentCrimeRate);
    if (engine::UIImage* bar = widget->ProgressBar()) {
      // The morning's colour must be set before the tween starts, because the tween reads its
      // starting value from the bar.
      bar->SetColor(GetColorFromCrameRate(start));
      tweens.To<glm::vec4>(
          bar, [bar] { return bar->color(); }, [bar](glm::vec4 c) { bar->SetColor(c); },
          GetColorFromCrameRate(current), DURATION_CRIME_RATE_COLOR);
    }
    // The cast drops the fraction while the colour uses the full value: 70.5 reads "70%" yet is
    // red.
    SetText(widget->CrimeRate(), std::to_string(static_cast<std::int32_t>(current)) + "%");
  }
}

void ResultSystem::NextClick() {
  // The button goes dead on the first press; a press that still arrives (a second listener,
  // a call from code) collects nothing more.
  if (collecting_) return;
  collecting_ = true;
  if (engine::UIButton* next = screen ? screen->Next() : nullptr) next->SetInteractable(false);
  const engine::Handle<ResultSystem> self(this);
  auto pay = [self] {
    if (ResultSystem* result = self.Get()) result->OnElementUIAction();
  };
  UIElementSystem* coins = UIElementSystem::Instance(engine());
  // This sets how many coins fly, not what they are worth; the payment is _rewardMoney for any
  // count.
  const std::int32_t count = config->PricePerEnemy();
  // Without coins to fly the reward would never land; it is paid at once instead.
  if (!coins || count <= 0) {
    pay();
    return;
  }
  // End makes pay run once, with the last coin: 5 coins start 0.1 s apart and fly 0.25 s, so it
  // comes after about 0.65 s.
  coins->StartAnimElements(ElementUILogoType::Money, count, glm::vec2(0.0f), glm::vec2(0.0f), pay,
                           TriggeringActionType::End);
}

void ResultSystem::OnElementUIAction() {
  if (paid_) return;
  paid_ = true;
  engine().Module<engine::SignalBus>().Get<MoneyAddSignal>().Dispatch(static_cast<float>(_rewardMoney));
  player->CurrentExperince += static_cast<float>(_rewardExperience);
  player->LevelPlayer += 1;
  if (VibrateSystem* vibrate = VibrateSystem::Instance(engine())) vibrate->StartVibrate();
  // The restart comes last, once money, experience and level have been handed over.
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine())) bootstrap->GameRestart(0);
}

float ResultSystem::ConvertCrimeRate(float rate) const {
  const float share = _crimeRate ? _crimeRate->TotalCrimeRateOnePart() : 0.0f;
  // A city without districts has no share to measure against.
  if (!(share > 0.0f) || !std::isfinite(share)) return 0.0f;
  // With a share of 20, a rate of 15 gives 75 (red) and a rate of 9 gives 45 (yellow).
  return rate / share * 100.0f;
}

glm::vec4 ResultSystem::GetColorFromCrameRate(float percent) const {
  if (percent > 70.0f) return _red;
  if (percent > 30.0f) return _yellow;
  return _green;
}
