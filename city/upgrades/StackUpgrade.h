#pragma once
#include <cstdint>

#include "framework/records/BaseUpgrade.h"

namespace UPGRADE {

// Carrying capacity: each level lets the officer lead more criminals at once.
class StackUpgrade : public BaseUpgrade {
 public:
  std::int32_t AddPlaceInStack() const { return _addPlaceInStack; }

  // More room in the officer's stack (its "MAX" label follows), and the entry shows the new
  // capacity.
  void OnUpgrade() override;

  void VisitFields(engine::FieldVisitor& visitor) override {
    BaseUpgrade::VisitFields(visitor);
    ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, visitor, _addPlaceInStack)
  }
  template <class Archive>
  void serialize(Archive& archive) {
    archive(cereal::base_class<BaseUpgrade>(this), _addPlaceInStack);
  }

 private:
  std::int32_t _addPlaceInStack = 1;
};

}  // namespace UPGRADE

// Whoever includes this links the kind's save registration in (see engine/serialize/Archive.h).
CEREAL_FORCE_DYNAMIC_INIT(patrol_stack_upgrade)
