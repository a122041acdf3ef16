#pragma once
#include <string_view>

#include "engine/core/Reflect.h"

namespace Morvane {

// Reflects a record field that names a class of a gameplay folder. The records know those
// classes only by declaration (framework sits below the folders that define them), but
// reflection needs the whole class. So this is only declared here, and the folder defining the
// class instantiates it for the records' fields of that type with MORVANE_GAMEPLAY_FIELD
// (GameplayFieldDefinition.h), usually in its RecordFields.cpp. A field nobody instantiates
// fails the link, naming its type.
template <class Field>
void VisitGameplayField(engine::FieldVisitor& visitor, std::string_view name, Field& field);

}  // namespace Morvane

// Like ENGINE_VISIT_FIELD, for a field whose class lives in a gameplay folder.
#define MORVANE_VISIT_GAMEPLAY_FIELD(v, f) ::Morvane::VisitGameplayField(v, #f, f);
