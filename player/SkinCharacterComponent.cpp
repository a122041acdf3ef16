/*
 * Switches between body models by hiding them all and then showing one, with an optional random
 * pick at the start.
 */
#include "player/SkinCharacterComponent.h"

#include <algorithm>

#include "engine/core/Engine.h"

void SkinCharacterComponent::Start() {
  if (_randomSelectSkin && !_skins.empty()) UpdateSkin(engine().random().Range(0, CountSkins()));
}

void SkinCharacterComponent::UpdateSkin(std::int32_t index) {
  if (_skins.empty()) return;
  for (const engine::Handle<engine::GameObject>& skin : _skins)
    if (engine::GameObject* model = skin.Get()) model->SetActive(false);
  // With three models, 5 becomes 2 and -1 becomes 0. The empty list has to be gone by now, or the
  // upper bound would be -1.
  index = std::clamp(index, 0, CountSkins() - 1);
  if (engine::GameObject* model = _skins[static_cast<std::size_t>(index)].Get()) model->SetActive(true);
  currentIndexSkin_ = index;
}

bool SkinCharacterComponent::CheckUpdateSkin() const {
  return currentIndexSkin_ + 1 < CountSkins();
}
