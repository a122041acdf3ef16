#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Morvane {

// Keeps its object facing the main camera (labels and icons over characters).
class ObjectLookAtTargetComponent : public engine::Component {
 public:
  void Start() override;
  // After every other movement of the frame.
  void LateUpdate() override;

  ENGINE_FIELDS(engine::Component, isClearParrentObject, target)

 private:
  bool isClearParrentObject = false;
  engine::Handle<engine::GameObject> target;
};

}  // namespace Morvane
