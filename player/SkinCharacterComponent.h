#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/utils/ParticleComponent.h"

// A character's interchangeable body models, children of it in order of progression, with
// exactly one of them shown. The officer moves up the list with his level; a criminal may
// pick one at random when it appears.
class SkinCharacterComponent : public engine::Component {
 public:
  // The burst that marks the officer changing into a new model.
  Morvane::ParticleComponent* FXUpdateSkin() const { return _fxUpdateSkin.Get(); }
  // The model shown now.
  std::int32_t CurrentIndexSkin() const { return currentIndexSkin_; }
  std::int32_t CountSkins() const { return static_cast<std::int32_t>(_skins.size()); }

  // Shows model `index` alone; an index past the last model shows the last one, and one
  // before the first shows the first. A character without models keeps its looks.
  void UpdateSkin(std::int32_t index);
  // True while a model follows the one shown.
  bool CheckUpdateSkin() const;

  void Start() override;

  ENGINE_FIELDS(engine::Component, _skins, _fxUpdateSkin, _randomSelectSkin)

 private:
  std::vector<engine::Handle<engine::GameObject>> _skins;
  engine::Handle<Morvane::ParticleComponent> _fxUpdateSkin;
  bool _randomSelectSkin = false;
  std::int32_t currentIndexSkin_ = 0;
};
