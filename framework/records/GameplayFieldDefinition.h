#pragma once
#include "framework/records/GameplayField.h"

// Included only where the field's class is complete: the gameplay folder that defines it.
template <class Field>
void Morvane::VisitGameplayField(engine::FieldVisitor& visitor, std::string_view name, Field& field) {
  engine::Visit(visitor, name, field);
}

// Lets the records reflect their fields of this type, e.g.
// MORVANE_GAMEPLAY_FIELD(engine::Handle<PlayerDataComponent>).
#define MORVANE_GAMEPLAY_FIELD(...)                                                               \
  template void Morvane::VisitGameplayField<__VA_ARGS__>(engine::FieldVisitor&, std::string_view, \
                                                         __VA_ARGS__&);
