#pragma once
#include <functional>
#include <initializer_list>
#include <string_view>
#include <typeindex>

#include "engine/core/Reflect.h"

namespace engine {
class Prefab;
}

namespace Morvane {

// Reads a few plain fields (numbers, enums, text) of the first component of exactly class
// `component` on a template's root, from the template itself: nested templates and the
// overrides of every level count, and no instance is made. Only `keys` are read, through
// `visit` (a probe object's VisitFields). False when the root has no such component.
// Throws engine::ContentError for a broken template or a value that does not fit.
bool ReadTemplateRootFields(const engine::Prefab& prefab, std::type_index component,
                            std::initializer_list<std::string_view> keys,
                            const std::function<void(engine::FieldVisitor&)>& visit);

}  // namespace Morvane
