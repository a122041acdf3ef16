#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/records/PartLevelType.h"

// One district's crime-rate widget on the result screen: a bar tinted by the rate and its
// percentage. It holds the widgets only; the result screen fills them.
class CrimeRateUIComponent : public engine::Component {
 public:
  ::PartLevelType PartLevelType() const { return _partLevelType; }
  engine::UIImage* ProgressBar() const { return _progressBar.Get(); }
  engine::UIText* CrimeRate() const { return _crimeRate.Get(); }

  ENGINE_FIELDS(engine::Component, _partLevelType, _progressBar, _crimeRate)

 private:
  ::PartLevelType _partLevelType = ::PartLevelType::None;
  engine::Handle<engine::UIImage> _progressBar;
  engine::Handle<engine::UIText> _crimeRate;
};
