#include "ui/TimerUIBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIImage.h"

void TimerUIBehaviour::StartTimer() {
  if (sequence.IsActive()) sequence.Kill(false);
  auto& tweens = engine().Module<engine::TweenManager>();
  sequence = tweens.CreateSequence();
  ShowRootPanelUI(true);
  engine::UIImage* image = _timer.Get();
  if (!image) return;
  // A finished ring counts again from empty; a stopped one goes on from where it stopped.
  if (image->fillAmount() == 1.0f) image->SetFillAmount(0.0f);
  // The ring reads as time, so it fills evenly.
  engine::Tween fill = tweens
                           .To<float>(
                               image, [image] { return image->fillAmount(); },
                               [image](float f) { image->SetFillAmount(f); }, 1.0f, durationTime)
                           .SetEase(engine::Ease::Linear)
                           .OnComplete([this] { Finish(); });
  sequence.SetTarget(*this).Append(fill).Play();
}

void TimerUIBehaviour::Finish() {
  if (!FinishTimerEvent.Empty()) FinishTimerEvent.Raise();
  ShowRootPanelUI(false);
}

void TimerUIBehaviour::StopTimer() {
  // Killed rather than left paused: nothing will ever play a forgotten countdown again.
  sequence.Kill(false);
  ShowRootPanelUI(false);
  sequence = engine::Sequence();
}

void TimerUIBehaviour::ShowRootPanelUI(bool isVisible) {
  if (engine::UIImage* image = _timer.Get()) image->gameObject().SetActive(isVisible);
}

void TimerUIBehaviour::ShowRootPanelUI() {
  if (engine::UIImage* image = _timer.Get()) image->gameObject().SetActive(!image->gameObject().activeSelf());
}
