/*
 * Writes the HUD's opening values straight from the player and game records; it listens to
 * nothing, so later changes are not followed here.
 */
#include "ui/GameUIRecordsSystem.h"

#include <string>

void GameUIRecordsSystem::OnInit() {
  if (!screen || !player || !game) return;
  if (engine::UIText* level = screen->LevelPlayer()) level->SetText(std::to_string(player->LevelPlayer));
  const std::int32_t jailed = game->CurrentCountCoughtCriminals;
  const std::int32_t plan = player->TargetCoughtCriminals;
  // With 3 jailed and a plan of 5 the text reads 3/5 and the bar below fills to 0.6.
  if (engine::UIText* progress = screen->ResultCaughtCriminals())
    progress->SetText(std::to_string(jailed) + "/" + std::to_string(plan));
  // A day without a plan is met from the start, so its bar reads full.
  if (engine::UIImage* fill = screen->CaughtCriminals())
    fill->SetFillAmount(plan > 0 ? static_cast<float>(jailed) / static_cast<float>(plan) : 1.0f);
  if (engine::UISlider* experience = screen->Experience())
    experience->SetValueWithoutNotify(player->CurrentExperince);
}
