#include "city/ExperiencePlayerSystem.h"

#include <limits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/signals/SignalBus.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/signals/ExperiencePlayerAddSignal.h"
#include "framework/signals/UpgradeLevelPlayerSignal.h"
#include "player/PlayerDataComponent.h"
#include "player/SkinPlayerSystem.h"

void ExperiencePlayerSystem::OnInit() {
  Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine());
  if (bootstrap) _skinPlayer = bootstrap->GetSystem<SkinPlayerSystem>();
  auto& bus = engine().Module<engine::SignalBus>();
  _upgradeLevelPlayer = &bus.Get<UpgradeLevelPlayerSignal>();
  CalculateTargetExperience();
  // The experience of yesterday's result screen becomes levels here.
  ExperinceSignal(0);
  bus.Get<ExperiencePlayerAddSignal>().AddListener(this, &ExperiencePlayerSystem::ExperinceSignal, 0);
  subscribed_ = true;
}

void ExperiencePlayerSystem::OnDestroy() {
  // A bus that was cleared at restart has forgotten us already; asking would make a new signal.
  auto& bus = engine().Module<engine::SignalBus>();
  if (subscribed_ && bus.Has<ExperiencePlayerAddSignal>())
    bus.Get<ExperiencePlayerAddSignal>().RemoveListener(this, &ExperiencePlayerSystem::ExperinceSignal);
  subscribed_ = false;
}

void ExperiencePlayerSystem::ExperinceSignal(std::int32_t experience) {
  player->CurrentExperince += static_cast<float>(experience);
  if (player->CurrentExperince >= game->TargetExperience) {
    // Every level spends its own target and the rest carries on, so a big reward is worth
    // several levels rather than one. A target of nothing is one level per call, as there
    // is nothing to spend; so is experience too large to lose a target's worth.
    float before;
    do {
      before = player->CurrentExperince;
      StartRoutine(LevelUp());
      CalculateTargetExperience();
    } while (game->TargetExperience > 0.0f && player->CurrentExperince >= game->TargetExperience &&
             player->CurrentExperince < before &&
             player->LevelPlayer < std::numeric_limits<std::int32_t>::max());
  }
  UpdateUI();
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine())) bootstrap->SaveGame();
}

void ExperiencePlayerSystem::CalculateTargetExperience() {
  const float first = static_cast<float>(config->FirstExperienceTarget());
  game->TargetExperience = first;
  if (player->LevelPlayer > 1)
    game->TargetExperience = first + first * (1.0f - config->ExperiencePercent() / 100.0f);
  if (engine::UISlider* bar = screen ? screen->Experience() : nullptr)
    bar->SetMaxValue(game->TargetExperience);
}

void ExperiencePlayerSystem::UpdateUI() {
  if (!screen) return;
  if (engine::UIText* level = screen->LevelPlayer()) level->SetText(std::to_string(player->LevelPlayer));
  // Nothing else fills the bar, so it shows the experience gathered toward the next level.
  if (engine::UISlider* bar = screen->Experience()) bar->SetValueWithoutNotify(player->CurrentExperince);
}

engine::Routine ExperiencePlayerSystem::LevelUp() {
  const float spent = game->TargetExperience;
  if (player->LevelPlayer < std::numeric_limits<std::int32_t>::max()) ++player->LevelPlayer;
  player->CurrentExperince = spent > 0.0f ? player->CurrentExperince - spent : 0.0f;
  if (player->LevelPlayer >= player->TargetLevelPlayerEditSkin) {
    const PlayerDataComponent* officer = game->PlayerData.Get();
    const SkinCharacterComponent* skin = officer ? officer->Skin() : nullptr;
    if (Morvane::ParticleComponent* burst = skin ? skin->FXUpdateSkin() : nullptr) burst->PlayParticle();
  }
  if (SkinPlayerSystem* skins = _skinPlayer.Get()) skins->CheckUpdateSkin();
  if (_upgradeLevelPlayer) _upgradeLevelPlayer->Dispatch();
  co_await engine::WaitForSeconds{HAPPY_JUMP_DELAY};
  // Asked again: a new body brings its own animator.
  const PlayerDataComponent* officer = game->PlayerData.Get();
  const PlayerFSM* fsm = officer ? officer->PlayerFSM() : nullptr;
  if (engine::Animator* animator = fsm ? fsm->Animator() : nullptr) animator->SetTrigger("Happy Jump");
}
