#include "ui/GameUIRecordsSystem.h"

#include <string>

void GameUIRecordsSystem::OnInit() {
  if (!screen || !player || !game) return;
  if (engine::UIText* level = screen->LevelPlayer()) level->SetText(std::to_string(player->LevelPlayer));
  if (engine::UISlider* experience = screen->Experience())
    experience->SetValueWithoutNotify(player->CurrentExperince);
}
