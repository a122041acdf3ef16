#pragma once
#include "engine/core/Handle.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/records/BaseUpgrade.h"

namespace UPGRADE {

// Movement speed: each level makes the officer's navigation agent walk faster.
class SpeedUpgrade : public BaseUpgrade {
 public:
  float AddSpeed() const { return _addSpeed; }

  // Takes the agent on the officer's own object.
  void OnInit() override;
  void OnUpgrade() override;

  bool IsValid() const override;

  void VisitFields(engine::FieldVisitor& visitor) override {
    BaseUpgrade::VisitFields(visitor);
    ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, visitor, _addSpeed)
  }
  template <class Archive>
  void serialize(Archive& archive) {
    archive(cereal::base_class<BaseUpgrade>(this), _addSpeed);
  }

 private:
  float _addSpeed = 0.1f;
  engine::Handle<engine::NavMeshAgent> _agent;
};

}  // namespace UPGRADE

// Whoever includes this links the kind's save registration in (see engine/serialize/Archive.h).
CEREAL_FORCE_DYNAMIC_INIT(patrol_speed_upgrade)
